/*
 * Carries one platform message, and optionally a picture record, and moves their reference counts
 * in step with its own. Attaching stores a bare pointer and takes no reference, so both must be
 * attached before the first addRef(), or later releases would not balance. A message that is not a
 * response is renumbered on attachment, and CreateResponse() puts the number set aside then into
 * the answer.
 */
#include "MemmoryPool/EasPdu.h"

#include <memory>

#include "DMutex.h"
#include "MemmoryPool/CarPicInfo.h"
#include "Utils/ObjectPool.h"
#include "protocol/CFL_Message.h"

CEasPdu::CEasPdu() { Reset(); }

CEasPdu::~CEasPdu() {
    if (m_pKelMsg != nullptr) m_pKelMsg->release();
    if (m_pPicInfo != nullptr) m_pPicInfo->release();
    m_pKelMsg = nullptr;
    m_pPicInfo = nullptr;
}

int CEasPdu::addRef() {
    if (m_pKelMsg != nullptr) m_pKelMsg->addRef();
    if (m_pPicInfo != nullptr) m_pPicInfo->addRef();
    return QB_IAddRefAble::addRef();
}

// The attached objects go first: at count 0 IPdu::release() resets the work item, which clears
// both pointers.
int CEasPdu::release() {
    if (m_pKelMsg != nullptr) m_pKelMsg->release();
    if (m_pPicInfo != nullptr) m_pPicInfo->release();
    return IPdu::release();
}

void CEasPdu::Reset() {
    IPdu::Reset();
    m_iPduType = 1;
    m_iSubType = 0;
    m_iOperation = EAS_UNKNOW_CMD;
    m_iSeqNum = 0;
    m_iSourceType = 0;
    m_iSourceId = 0;
    m_iDestType = 0;
    m_iDestId = 0;
    m_iEngineId = 0;
    m_iConnId = 0;
    m_pKelMsg = nullptr;
    m_iOldSeq = 0;
    m_iNeedAck = 1;
    m_pPicInfo = nullptr;
}

// Each call replaces the old number too: a message numbered 7 set to 42 and then to 43 leaves 42
// as the old one, not 7.
int CEasPdu::SetSeqNum(uint32 iSeqNum) {
    m_iSeqNum = iSeqNum;
    if (m_pKelMsg != nullptr) {
        m_iOldSeq = m_pKelMsg->_sequence;
        m_pKelMsg->_sequence = iSeqNum;
    }
    return 0;
}

uint32 CEasPdu::CreateSeqNum() {
    static qrn::DMutex s_mutex;
    static uint32 s_counter = 0;
    qrn::DMutexGuard guard(&s_mutex);
    return ++s_counter;
}

int CEasPdu::SetCFLMessage(CFLMessage* msg) {
    if (msg == nullptr) {
        SetSeqNum(CreateSeqNum());
        return -1;
    }
    if (m_pKelMsg != nullptr) return -1;
    m_pKelMsg = msg;
    m_iOldSeq = msg->_sequence;
    SetSeqNum(msg->getType() == 2 ? msg->_sequence : CreateSeqNum());
    return 0;
}

int CEasPdu::SetCarPicInfo(CCarPicInfo* pInfo) {
    if (pInfo == nullptr || m_pPicInfo != nullptr) return -1;
    m_pPicInfo = pInfo;
    return 0;
}

bool CEasPdu::IsResponseOK() {
    if (m_iPduType != 2 || m_pKelMsg == nullptr) return false;
    CFLMessageResponse* res = dynamic_cast<CFLMessageResponse*>(m_pKelMsg);
    return res != nullptr && res->result >= 200 && res->result <= 299;
}

CEasPdu* CEasPdu::CreateResponse(int code, const char* desc) {
    if (m_iPduType == 2) return nullptr;
    // Owned here until the new work item carries it: a pool out of memory
    // frees it.
    std::unique_ptr<CFLMessageResponse> made;
    // Null without a message or for one that is not a request; the answer is then made without a
    // message.
    CFLMessageRequest* req = dynamic_cast<CFLMessageRequest*>(m_pKelMsg);
    if (req != nullptr) made.reset(req->createResponse(code, desc));

    CEasPdu* pdu = CObjectPool<CEasPdu>::instance()->CreateObject();
    CFLMessageResponse* res = made.release();
    pdu->SetCFLMessage(res);
    pdu->m_iEngineId = m_iEngineId;
    pdu->m_iConnId = m_iConnId;
    // Replaces the number SetCFLMessage() chose: a request received as 7 and renumbered 42 gives
    // an answer item numbered 42 whose message carries 7.
    pdu->m_iSeqNum = m_iSeqNum;
    pdu->m_iPduType = 2;
    pdu->m_iOperation = m_iOperation;
    pdu->m_iDestType = m_iSourceType;
    // The answer travels under the number the peer gave its request.
    if (res != nullptr) res->_sequence = m_iOldSeq;
    return pdu;
}
