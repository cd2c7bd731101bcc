// CEasPdu: the unit's work item, a pooled and reference-counted envelope
// around one platform message.
//
// A work item adds the unit's routing data to its message (unit operation,
// request or response, the side it came from, the connection it belongs to)
// and numbers every request it carries with a fresh process-wide sequence
// number, keeping the number the message had before in GetOldSeqNum().
//
// Objects come from the process-wide pool CObjectPool<CEasPdu> (take them
// with CObjectPool<CEasPdu>::instance()->CreateObject(); count 0) and return
// to it on their last release(). The references of a work item are mirrored
// on its message and picture record: addRef()/release() add or take one on
// each of them too, so they live as long as the work item holds them (plus
// any reference of their own). Reset() only forgets them.
//
// Threading: one thread uses a work item at a time; CreateSeqNum() is safe
// from any thread.
#ifndef EASPDU_H
#define EASPDU_H

#include "../Globle/FerrinDefine.h"
#include "../QB_API/platform.h"
#include "../Utils/PlateChain.h"

class CFLMessage;
class CCarPicInfo;

class CEasPdu : public IPdu {
public:
    // All fields as after Reset().
    CEasPdu();
    // Runs only when a pool deletes the object: releases the message and the
    // picture record still attached.
    ~CEasPdu() override;

    // One reference more on the message, the picture record and the work
    // item. Returns the work item's new count.
    int addRef() override;
    // One reference less on the message and the picture record, then on the
    // work item (IPdu::release: at 0 it is Reset and returns to its pool).
    // Returns the work item's new count.
    int release() override;
    // Type request, need-ack 1, every other field 0; forgets the message
    // and the picture record without releasing them.
    void Reset() override;

    // Attaches msg (not owned beyond the mirrored references) and numbers
    // the work item: a response keeps its own sequence number, anything else
    // gets CreateSeqNum(), written into the message too. 0; -1 when msg is
    // null (the work item is still numbered) or a message is attached
    // already (it stays).
    int SetCFLMessage(CFLMessage* msg);
    CFLMessage* GetCFLMessage() { return m_pKelMsg; }

    // Attaches a picture record: 0; -1 (nothing changes) for null or when
    // one is attached already.
    int SetCarPicInfo(CCarPicInfo* pInfo);
    CCarPicInfo* GetCarPicInfo() { return m_pPicInfo; }

    // Stores the number; with a message attached, first remembers the
    // message's sequence number as the old one and then writes the new
    // number into the message. Returns 0.
    int SetSeqNum(uint32 iSeqNum);
    uint32 GetSeqNum() const { return m_iSeqNum; }
    uint32 GetOldSeqNum() const { return m_iOldSeq; }

    // The next process-wide sequence number: 1 first, wrapping to 0 after
    // the largest 32-bit value. Any thread.
    static uint32 CreateSeqNum();

    // True for a response work item whose message has a result code in
    // 200..299.
    bool IsResponseOK();

    // The answer to this request work item: a new work item from the pool
    // (count 0) carrying the message's response (code, desc), with this
    // work item's engine id, connection id, sequence number and unit
    // operation, type response, and destination type = this source type.
    // The response message carries the sequence number the peer sent
    // (GetOldSeqNum()). Null when this work item is a response. The caller
    // owns the new work item's first reference.
    CEasPdu* CreateResponse(int code, const char* desc);

    // Plain accessors; every setter returns 0.
    int SetPduType(int type) {
        m_iPduType = type;
        return 0;
    }
    int GetPduType() const { return m_iPduType; }
    int SetOperation(int op) {
        m_iOperation = op;
        return 0;
    }
    int GetOperation() const { return m_iOperation; }
    int SetPduSubType(int sub) {
        m_iSubType = sub;
        return 0;
    }
    int GetPduSubType() const { return m_iSubType; }
    int SetSourceType(int type) {
        m_iSourceType = type;
        return 0;
    }
    int GetSourceType() const { return m_iSourceType; }
    int SetDestType(int type) {
        m_iDestType = type;
        return 0;
    }
    int GetDestType() const { return m_iDestType; }
    int SetSourceId(uint32 id) {
        m_iSourceId = id;
        return 0;
    }
    uint32 GetSourceId() const { return m_iSourceId; }
    int SetDestId(uint32 id) {
        m_iDestId = id;
        return 0;
    }
    uint32 GetDestId() const { return m_iDestId; }
    int SetEngineId(int id) {
        m_iEngineId = id;
        return 0;
    }
    int GetEngineId() const { return m_iEngineId; }
    int SetConnId(int id) {
        m_iConnId = id;
        return 0;
    }
    int GetConnId() const { return m_iConnId; }
    int SetNeedAck(int needAck) {
        m_iNeedAck = needAck;
        return 0;
    }
    int IsNeedAck() const { return m_iNeedAck; }

protected:
    int m_iPduType;  // 1 request, 2 response
    int m_iSubType;
    int m_iOperation;  // EAS_CMD_TYPE
    uint32 m_iSeqNum;
    int m_iSourceType;  // EAS_MODULE_TYPE
    uint32 m_iSourceId;
    int m_iDestType;
    uint32 m_iDestId;
    int m_iEngineId;  // 1 for PCS traffic, the PTS's engine id for PTS traffic
    int m_iConnId;
    CFLMessage* m_pKelMsg;
    uint32 m_iOldSeq;  // the message's number before this work item renumbered it
    int m_iNeedAck;    // 1 when a sent request expects an answer
    CCarPicInfo* m_pPicInfo;
};

#endif
