// Records shared by the function-server and client-unit catalogues. They
// are plain values, copied by value; their layout is part of the library's
// interface.
#ifndef CFL_FUN_COMMON_H
#define CFL_FUN_COMMON_H

#include <deque>
#include <list>

#include "../../QB_API/platform.h"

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

// One stream of a device: the entries of the device-stream list documents.
struct _StreamInfo {
    uint32 streamId;    // "streamid"
    char devid[64];     // "devid", at most 63 characters
    uint32 channelno;   // "channelno"
    uint32 streamType;  // "streamtype"
};
// The stream lists of those messages, in insertion order.
typedef std::list<_StreamInfo> StreamInfoList;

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

// Video-quality diagnosis. Every text is at most 259 characters and a NUL.

// One detection result of a diagnosis record.
struct _VideoDetectionResult {
    char _type[260];
    uint32 _state;
    int32 _value;
    int32 _duration;
};
typedef _VideoDetectionResult VIDEODETECTIONRESULT;

// One diagnosis record with its detection results (copied with them).
struct _DiagnosisInfo {
    int32 _diagnosisID;
    char _project[260];
    char _task[260];
    char _profile[260];
    char _deviceID[260];
    uint32 _startTime;
    uint32 _endTime;
    int32 _videoChannel;
    int32 _videoStreamType;
    std::deque<_VideoDetectionResult> _videoDetectionResult;
};
typedef _DiagnosisInfo DIAGNOSISIINFO;

// The count of one diagnosis type.
struct _DiagnosisCount {
    char _type[260];
    uint32 _count;
};
typedef _DiagnosisCount DIAGNOSISCOUNT;

// One diagnosis id and the name of its plan.
struct _DiagnosisId {
    uint32 _diagnosisId;
    char _planName[260];
};
typedef _DiagnosisId DIAGNOSISID;

#endif
