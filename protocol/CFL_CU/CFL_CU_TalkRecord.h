// Talk records: one recorded voice talk with a device channel.
//
//   "cuSaveTalkeRecord"  request  UrlHelper  szTalkRecId=..&...&szDeviceName=..
//                        answer   the head alone
//   "cuQueryTalkRecord"  request  UrlHelper  startTime=..&endTime=..&chnlId=..&alarmId=..
//                        answer   the head alone; the records travel as a
//                                 document that encode() builds and the sender
//                                 attaches as the large body:
//
//       <?xml version="1.0" encoding="utf-8"?>
//       <TalkRecords>
//           <talkRecordInfo TalkRecId=".." ... DeviceName=".." />   (one tab per level)
//       </TalkRecords>
//
// Texts travel as they stand (an "&" or "=" inside a value breaks the pairs);
// a key that is absent reads as 0 or the empty text.
#ifndef CFL_CU_TALKRECORD_H
#define CFL_CU_TALKRECORD_H

#include <list>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

struct TalkRecordInfo {
    std::string _szTalkRecId;    // record id
    std::string _szChnlId;       // channel id
    std::string _szFileName;     // file name
    std::string _szFileFtpPath;  // FTP path of the file
    int32 _nProvider;            // provider
    int32 _nRecLength;           // length of the recording
    uint64 _nRecStartTime;       // start time
    uint64 _nRecEndTime;         // end time
    std::string _szDeptID;       // department (organisation) id
    std::string _szDevId;        // device id
    std::string _szAudioFile;    // audio file
    int32 _nRecType;             // record type
    std::string _szAlarmId;      // alarm id
    uint32 _nUserId;             // user id
    uint64 _nUploadTime;         // upload time
    std::string _szRemark;       // remark
    std::string _szChannelName;  // channel name
    std::string _szDeviceName;   // device name
};

typedef std::list<TalkRecordInfo> TalkRecordInfoList;

// serialize(): the URL and the pairs, content type 5.
class FERRIN_API CFLCUSaveTalkRecordRequest : public CFLMessageRequest {
public:
    CFLCUSaveTalkRecordRequest();
    ~CFLCUSaveTalkRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::string _szTalkRecId;    // "szTalkRecId"
    std::string _szChnlId;       // "szChnlId"
    std::string _szFileName;     // "szFileName"
    std::string _szFileFtpPath;  // "szFileFtpPath"
    int32 _nProvider;            // "nProvider"
    int32 _nRecLength;           // "nRecLength"
    uint64 _nRecStartTime;       // "nRecStartTime"
    uint64 _nRecEndTime;         // "nRecEndTime"
    std::string _szDeptID;       // "szDeptID"
    std::string _szDevId;        // "szDevId"
    std::string _szAudioFile;    // "szAudioFile"
    int32 _nRecType;             // "nRecType"
    std::string _szAlarmId;      // "szAlarmId"
    uint32 _nUserId;             // "nUserId"
    uint64 _nUploadTime;         // "nUploadTime"
    std::string _szRemark;       // "szRemark"
    std::string _szChannelName;  // "szChannelName"
    std::string _szDeviceName;   // "szDeviceName"
};

// The head alone; deserialize() reads it in the large-2 shape.
class FERRIN_API CFLCUSaveTalkRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUSaveTalkRecordResponse();
    ~CFLCUSaveTalkRecordResponse() override;
};

class FERRIN_API CFLCUQueryTalkRecordRequest : public CFLMessageRequest {
public:
    CFLCUQueryTalkRecordRequest();
    ~CFLCUQueryTalkRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint64 _startTime;     // "startTime"
    uint64 _endTime;       // "endTime"
    std::string _chnlId;   // "chnlId"
    std::string _alarmId;  // "alarmId"
};

// The head alone; deserialize() reads it in the large-2 shape and no body.
class FERRIN_API CFLCUQueryTalkRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryTalkRecordResponse();
    ~CFLCUQueryTalkRecordResponse() override;

    // Replaces _enBuffer with the document of _talkRecordList, one
    // "talkRecordInfo" per record in list order (an empty list gives an
    // empty "TalkRecords"); _enLength is its text length and the buffer holds
    // at least _enLength + 4 bytes, the text NUL-terminated.
    int encode();
    // Appends a record per "talkRecordInfo" of the top-level "TalkRecords"
    // to _talkRecordList, in document order; an absent attribute gives 0 or
    // the empty text. The list is not emptied first. Reads the text up to
    // its NUL, or the len bytes at text (a NUL ends it earlier). 0, also for
    // a text that does not parse or holds no "TalkRecords"; -1 with the list
    // unchanged for a null text, a negative len or one above the allocation
    // cap; -1 with the records read so far kept once they would pass the
    // cap or memory runs out.
    int decode(const char* text);
    int decode(const char* text, int len);

    char* getEncodeBuffer() { return _enBuffer; }
    int32 getEncodeLength() { return _enLength; }

    char* _enBuffer;                     // the document built by encode(), owned; null when none
    int32 _enLength;                     // its text length
    TalkRecordInfoList _talkRecordList;  // the records
};

#endif
