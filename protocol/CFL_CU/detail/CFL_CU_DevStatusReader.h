// The device-status document shared by the channel-device and the user-file
// answers:  <DevStatus><item Id=".." Status=".."/>...</DevStatus>
// Internal to the library's message sources.
#ifndef CFL_CU_DEVSTATUSREADER_H
#define CFL_CU_DEVSTATUSREADER_H

#include "../CFL_CU_GetDeviceByChannelID.h"

namespace cfl {

// Reads the len bytes at data (a NUL ends the text earlier) into map: the
// map is emptied, then every "item" of "DevStatus" sets the entry of its
// "Id" to its "Status" (a signed decimal, the low 32 bits kept; a repeated
// id keeps the later status). 0; -1 for a null text, a negative len or one
// above the allocation cap (map untouched then), a text that does not parse
// (an empty one too) or entries that would pass the cap (the entries read
// so far stay); -2 when the document has no "DevStatus"; noItem when
// "DevStatus" holds no "item".
int readDeviceStatus(const char* data, int len, mapDevStatus& map, int noItem);

}  // namespace cfl

#endif
