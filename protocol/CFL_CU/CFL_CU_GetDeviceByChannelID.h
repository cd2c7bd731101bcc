// "cuGetDeviceByChannelID": the states of the devices behind channels.
//
//   request  the head alone: content type 5 and the body text the sender
//            put into the record (the class writes no pair of its own)
//   answer   the head alone; the answering host attaches the status document
//            as the large body, and the receiver reads it with decode():
//              <DevStatus><item Id=".." Status=".."/>...</DevStatus>
#ifndef CFL_CU_GETDEVICEBYCHANNELID_H
#define CFL_CU_GETDEVICEBYCHANNELID_H

#include <map>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Device id -> status, in byte order of the ids.
typedef std::map<std::string, int32> mapDevStatus;

class FERRIN_API CFLCUGetDeviceByChannelIDRequest : public CFLMessageRequest {
public:
    CFLCUGetDeviceByChannelIDRequest();
    ~CFLCUGetDeviceByChannelIDRequest() override;
    // The URL, content type 5 and the body the sender left in the record (or
    // attached as the large body), Content-Length announcing it.
    int serialize() override;
    // Reads the head and no body.
    int deserialize(char* data, int len) override;

    char devicesid[100];  // device ids; neither written nor read by the class
    char channelid[100];  // channel ids; likewise
};

class FERRIN_API CFLCUGetDeviceByChannelIDResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetDeviceByChannelIDResponse();
    ~CFLCUGetDeviceByChannelIDResponse() override;

    // Reads a status document of len bytes (it ends earlier at a NUL) into
    // _statusMap: the map is emptied, then every "item" of "DevStatus" sets
    // the entry of its "Id" to its "Status" (a signed decimal; a repeated id
    // keeps the later status). A non-zero flag returns 0 at once, the map as
    // it was. 0; -1 for a null text, a negative len or one above 64 MiB, a
    // text that does not parse (an empty one too, the map then empty), a
    // "DevStatus" without "item" or when the entries would pass 64 MiB (the
    // entries read so far stay); -2 when the document has no "DevStatus".
    int decode(const char* data, int len, int flag);

    mapDevStatus _statusMap;
};

#endif
