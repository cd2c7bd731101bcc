// Records shared by the function-server and client-unit catalogues. They
// are plain values, copied by value; their layout is part of the library's
// interface.
#ifndef CFL_FUN_COMMON_H
#define CFL_FUN_COMMON_H

#include <list>

#include "QB_API/platform.h"

// One storage block of a stream: the block lists of the ISCSI playback
// document and of the block-information answer.
struct _BlockInfo {
    uint32 id;
    uint32 streamId;
    uint32 recycleTimestamp;
    uint32 beginTimestamp;
    uint32 endTimestamp;
    uint32 isLocked;
};
// The block lists of those messages, in insertion order.
typedef std::list<_BlockInfo> BlockInfoList;

// One people-count record: the counts of one rule on one channel over one
// period.
struct _PersonInfo {
    int32 _channelID;        // the channel
    char _ruleName[64];      // the counting rule's name, at most 63 characters
    uint32 _startTime;       // start of the counted period
    uint32 _endTime;         // end of the counted period
    int32 _enteredSubTotal;  // people who entered
    int32 _exitedSubtotal;   // people who left
    int32 _avgInside;        // average number inside
    int32 _maxInside;        // maximum number inside
};

#endif
