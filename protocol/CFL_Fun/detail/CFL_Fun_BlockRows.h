// The "List" element of a storage block (_BlockInfo), shared by the ISCSI
// playback document and the block-information answer: one element per block
// with six attributes, written unsigned, in this order.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_FUN_BLOCKROWS_H
#define CFL_FUN_BLOCKROWS_H

#include "../../codec/CFL_CtcCodec.h"
#include "../CFL_Fun_Common.h"

namespace cfl {

// How the reader takes the two timestamps and the lock flag: unsigned (the
// playback document) or signed (the block answer). The document class reads
// either signedness bit for bit, so both give back what the writer sent.
enum class BlockTimes { Unsigned, Signed };

// The block items of the current element; readers append.
inline const CtcList<_BlockInfo>& blockItems(BlockTimes times) {
    static const CtcRow<_BlockInfo> kUnsigned[] = {
        ctcAttr("id", &_BlockInfo::id),
        ctcAttr("streamid", &_BlockInfo::streamId),
        ctcAttr("recycleTimestamp", &_BlockInfo::recycleTimestamp),
        ctcAttr("beginTimestamp", &_BlockInfo::beginTimestamp),
        ctcAttr("endTimestamp", &_BlockInfo::endTimestamp),
        ctcAttr("isLocked", &_BlockInfo::isLocked),
    };
    static const CtcRow<_BlockInfo> kSigned[] = {
        kUnsigned[0],
        kUnsigned[1],
        kUnsigned[2],
        kUnsigned[3].readSigned(),
        kUnsigned[4].readSigned(),
        kUnsigned[5].readSigned(),
    };
    static const CtcList<_BlockInfo> kUnsignedList("List", kUnsigned);
    static const CtcList<_BlockInfo> kSignedList("List", kSigned);
    return times == BlockTimes::Signed ? kSignedList : kUnsignedList;
}

}  // namespace cfl

#endif
