// What the record queries of the client unit ("cuQueryRecord",
// "cuQueryOssRecord") and of the function server ("queryRecord") carry
// alike: the pairs they begin with, and the list of record types.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_SHAREDRECORDTYPES_H
#define CFL_SHAREDRECORDTYPES_H

#include "../codec/CFL_Fields.h"

namespace cfl {

// "recordTypeList": the record types as "%d," items within 1023 characters
// (the list ends after the last item that fits whole), read back 31
// characters an item at most.
const ListValue kRecordTypes(',', ListEnd::Terminated, 1023, 31);

// The eleven pairs a record query begins with, in wire order: who asks,
// the time window, the camera, the source and record type, the disk path,
// the card, the sub-stream and the index window. Each query's own pairs
// follow them. The member widths come from each message's own fields.
struct RecordQueryLeadPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("begintime", &M::_startTime);
        f("endtime", &M::_endTime);
        f("cameraid", &M::_cameraId);
        f("source", &M::_source);
        f("type", &M::_recordType);
        f("_queryDiskPath", &M::_queryDiskPath);
        f("cardinfo", &M::_cardInfo);
        f("_subStream", &M::_subStream);
        f("_beginIndex", &M::_beginIndex);
        f("_endIndex", &M::_endIndex);
    }
};

}  // namespace cfl

#endif
