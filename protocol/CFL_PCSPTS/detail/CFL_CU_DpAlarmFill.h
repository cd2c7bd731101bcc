// The "cuDpAlarm" request made from the host's alarm record, for the DAV
// unit (not exported).
//
// Internal to the library's sources (include it from a .cpp).
#ifndef CFL_CU_DPALARMFILL_H
#define CFL_CU_DPALARMFILL_H

struct AlarmInfo;
class CFLCUDpAlarmRequest;

// Fills a new request from the host's alarm record: every field the record
// shares with the request (texts cut to the record's and the request's
// widths, the storage id and alarm time to their low 32 bits), status 1 and
// device type 6; the request's other fields keep their constructor values.
// Returns 0.
int FillDpAlarmRequest(const AlarmInfo& info, CFLCUDpAlarmRequest& req);

#endif
