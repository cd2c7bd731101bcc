/*
 * Checks the life cycle of pooled work items, the messages and picture records attached to them,
 * and the sequence numbers they carry. An item leaves its pool with count 0, takes a message or
 * record, and returns on the release() that brings the count back to 0, giving up what it holds.
 * That is why the tests call addRef() and release() in pairs even on items they merely inspect.
 * The fixture deletes both pools around each of its tests and compares the number of live
 * messages, so a lost or doubly freed message fails the test that caused it.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "MemmoryPool/CarPicInfo.h"
#include "MemmoryPool/EasPdu.h"
#include "Utils/ObjectPool.h"
#include "protocol/CFL_EAS/CFL_Fun_LoginPts.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "support/frames.h"

namespace {

// Each pool is a single shared object. After unInstance() the next instance() call builds a new
// one, with no free items and its counts at the start.
typedef CObjectPool<CEasPdu> PduPool;
typedef CObjectPool<CCarPicInfo> PicPool;

// Kept first in this file: the counter is process-wide and starts at 0.
TEST(SequenceCounter, StartsAtOneAndNeverRepeatsAcrossThreads) {
    // Uses up number 1, so the threads below must receive exactly 2 to 4001. A numbering call made
    // earlier in the process would shift all these values.
    EXPECT_EQ(CEasPdu::CreateSeqNum(), 1u);
    std::vector<uint32> a, b;
    auto take = [](std::vector<uint32>* out) {
        for (int i = 0; i < 2000; ++i) out->push_back(CEasPdu::CreateSeqNum());
    };
    // Each thread fills its own vector, so the counter is the one thing they share.
    std::thread t1(take, &a), t2(take, &b);
    t1.join();
    t2.join();
    std::vector<uint32> all(a);
    all.insert(all.end(), b.begin(), b.end());
    // Sorting comes first because std::unique() finds equal neighbours only; it returns end() when
    // there are none.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.front(), 2u);
    EXPECT_EQ(all.back(), 4001u);
}

class WorkItems : public ::testing::Test {
protected:
    void SetUp() override {
        PduPool::unInstance();
        PicPool::unInstance();
        // Read after the pools are deleted, since items that go with them release their messages
        // and would change the count.
        m_messages = CFLMessage::GetCFLMsgCount();
    }
    void TearDown() override {
        // Work items go first: deleting one releases its picture record, which returns to the
        // picture pool, so that pool must still exist.
        PduPool::unInstance();
        PicPool::unInstance();
        EXPECT_EQ(CFLMessage::GetCFLMsgCount(), m_messages) << "a message leaked or was freed twice";
    }
    // The item comes with count 0. One that is not referenced and released stays in use until its
    // pool is deleted.
    static CEasPdu* take() { return PduPool::instance()->CreateObject(); }

    int m_messages = 0;
};

TEST_F(WorkItems, RequestsAreRenumberedResponsesKeepTheirNumber) {
    CEasPdu* pdu = take();
    CFLLoginPtsRequest* req = new CFLLoginPtsRequest;
    req->_sequence = 7;
    // Draws a number just to learn where the counter stands; the next one, before + 1, must go to
    // the request.
    uint32 before = CEasPdu::CreateSeqNum();
    EXPECT_EQ(pdu->SetCFLMessage(req), 0);
    EXPECT_EQ(pdu->GetSeqNum(), before + 1);
    EXPECT_EQ(req->_sequence, before + 1) << "the message travels under the new number";
    EXPECT_EQ(pdu->GetOldSeqNum(), 7u);

    CFLLoginPtsRequest* other = new CFLLoginPtsRequest;
    // An item takes one message. A refused message still belongs to the caller, hence the delete
    // below, and uses up no sequence number.
    EXPECT_EQ(pdu->SetCFLMessage(other), -1);
    EXPECT_EQ(pdu->GetCFLMessage(), req);
    delete other;
    pdu->addRef();
    // The count returns to 0, which recycles the item and frees req; neither may be used after
    // this.
    pdu->release();

    CEasPdu* res = take();
    CFLLoginPtsResponse* answer = new CFLLoginPtsResponse;
    answer->_sequence = 42;
    // A response must go out under the number of the request it answers, so SetCFLMessage() leaves
    // 42 alone and draws nothing from the counter.
    EXPECT_EQ(res->SetCFLMessage(answer), 0);
    EXPECT_EQ(res->GetSeqNum(), 42u);
    EXPECT_EQ(answer->_sequence, 42u);
    EXPECT_EQ(res->GetOldSeqNum(), 42u);
    res->addRef();
    res->release();

    CEasPdu* none = take();
    EXPECT_EQ(none->SetCFLMessage(nullptr), -1);
    // The numbers add up: before + 1 went to req, the refused message and the response took none,
    // and the null message took before + 2.
    EXPECT_EQ(none->GetSeqNum(), before + 2) << "numbered all the same";
    EXPECT_EQ(none->GetCFLMessage(), nullptr);
}

TEST_F(WorkItems, ReplyCarriesThePeersSequenceNumber) {
    CFLNotifyPtsListRequest* req = new CFLNotifyPtsListRequest;
    req->_sequence = 7;
    req->_unit = UNIT_PCS;
    CEasPdu* pdu = take();
    pdu->SetCFLMessage(req);
    pdu->SetOperation(EAS_PCS_NOTIFY_PTSLIST);
    pdu->SetSourceType(EAS_PCS_MODULE);
    pdu->SetEngineId(3);
    pdu->SetConnId(4);
    pdu->addRef();
    // The item now has a number of its own, while the peer's 7 is kept as the old number. The
    // reply needs both.
    uint32 inside = pdu->GetSeqNum();
    EXPECT_NE(inside, 7u);

    CEasPdu* reply = pdu->CreateResponse(200, "OK");
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->GetPduType(), 2);
    EXPECT_EQ(reply->GetOperation(), EAS_PCS_NOTIFY_PTSLIST);
    // The source of the request becomes the destination of the reply; engine and connection are
    // copied unchanged so that it finds its way back.
    EXPECT_EQ(reply->GetDestType(), EAS_PCS_MODULE);
    EXPECT_EQ(reply->GetEngineId(), 3);
    EXPECT_EQ(reply->GetConnId(), 4);
    // The reply item keeps the inside number, while the message in it goes back to 7, the number
    // the peer is waiting for.
    EXPECT_EQ(reply->GetSeqNum(), inside);
    CFLNotifyPtsListResponse* msg = dynamic_cast<CFLNotifyPtsListResponse*>(reply->GetCFLMessage());
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->_sequence, 7u);
    // Status 200 becomes result 0 in the message.
    EXPECT_EQ(msg->_Result, 0);
    // Compares the bytes that would be sent: sequence 7 and the unit of the request must both
    // appear in the frame.
    EXPECT_EQ(serialized(*msg),
              response_frame("text/xml", asynch("funNotifyPtsList", 7, "PCS"), xml_body("  <result>0</result>\n")));
    reply->addRef();
    EXPECT_TRUE(reply->IsResponseOK());
    EXPECT_FALSE(pdu->IsResponseOK());
    EXPECT_EQ(reply->CreateResponse(200, "OK"), nullptr) << "a response is not answered";
    reply->release();

    // The same request can be answered again while it is still referenced, so pdu is released
    // last.
    CEasPdu* refused = pdu->CreateResponse(404, "Not Found");
    refused->addRef();
    EXPECT_FALSE(refused->IsResponseOK());
    refused->release();
    pdu->release();
}

TEST_F(WorkItems, ReferencesAreMirroredOnMessageAndPictureRecord) {
    int start = CFLMessage::GetCFLMsgCount();
    CEasPdu* pdu = take();
    CCarPicInfo* pic = PicPool::instance()->CreateObject();
    CCarPicInfo* second = PicPool::instance()->CreateObject();
    pdu->SetCFLMessage(new CFLLoginPtsRequest);
    EXPECT_EQ(pdu->SetCarPicInfo(pic), 0);
    // The first record stays attached. The refused one is still the test's own and is released at
    // the end.
    EXPECT_EQ(pdu->SetCarPicInfo(second), -1);
    EXPECT_EQ(pdu->SetCarPicInfo(nullptr), -1);
    EXPECT_EQ(pdu->GetCarPicInfo(), pic);

    EXPECT_EQ(pdu->addRef(), 1);
    EXPECT_EQ(pdu->addRef(), 2);
    EXPECT_EQ(pdu->release(), 1);
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), start + 1) << "the message lives while the work item holds it";
    // Both records are still out: pic is held by the item and second by the test.
    EXPECT_EQ(PicPool::instance()->GetDequeSize(), 0);
    // The last reference recycles the item, deletes its message and returns its record in one
    // step.
    EXPECT_EQ(pdu->release(), 0);
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), start);
    EXPECT_EQ(PduPool::instance()->GetDequeSize(), 1);
    // One, not two, because second has not been released yet.
    EXPECT_EQ(PicPool::instance()->GetDequeSize(), 1) << "the picture record went back to its pool";

    // A recycled work item is as new.
    CEasPdu* again = take();
    // The pool held one free item, so the same object must come back; the checks below therefore
    // look at a reused item, not a new one.
    EXPECT_EQ(again, pdu);
    EXPECT_EQ(again->GetPduType(), 1);
    EXPECT_EQ(again->IsNeedAck(), 1);
    EXPECT_EQ(again->GetOperation(), 0);
    EXPECT_EQ(again->GetSeqNum(), 0u);
    EXPECT_EQ(again->GetCFLMessage(), nullptr);
    EXPECT_EQ(again->GetCarPicInfo(), nullptr);
    EXPECT_EQ(again->addRef(), 1) << "taken with count 0";
    again->release();
    second->addRef();
    second->release();
}

TEST_F(WorkItems, PoolKeepsAHundredFreeItemsAndDeletesTheRest) {
    std::vector<CEasPdu*> items;
    // One more than the pool keeps, so that the last item returned meets a full pool.
    for (int i = 0; i < 101; ++i) items.push_back(take());
    EXPECT_EQ(PduPool::instance()->GetCreateNum(), 101);
    for (CEasPdu* p : items) {
        p->SetCFLMessage(new CFLLoginPtsRequest);
        p->addRef();
        p->release();
    }
    EXPECT_EQ(PduPool::instance()->GetDequeSize(), 100);
    // The number falls from 101 to 100, so it counts the items that exist, not all that were ever
    // created.
    EXPECT_EQ(PduPool::instance()->GetCreateNum(), 100) << "the 101st returned item was deleted";

    // A picture record back from the pool is reset.
    CCarPicInfo* pic = PicPool::instance()->CreateObject();
    strcpy(pic->m_szDevId, "dev");
    pic->m_carInfo.iSpeed = 80;
    pic->m_bNeedStore = false;
    pic->m_bStoraged = true;
    pic->addRef();
    pic->release();
    CCarPicInfo* back = PicPool::instance()->CreateObject();
    // The checks below mean something only for the same object, so a different one ends the test
    // here.
    ASSERT_EQ(back, pic);
    EXPECT_STREQ(back->m_szDevId, "");
    EXPECT_EQ(back->m_carInfo.iSpeed, 0);
    EXPECT_TRUE(back->m_bNeedStore);
    EXPECT_FALSE(back->m_bStoraged);
}

// Every field of a picture record, the whole of each text and of the
// vehicle record included, is cleared by Reset(); only m_bNeedStore is set.
TEST_F(WorkItems, PictureRecordResetClearsEveryField) {
    CCarPicInfo* pic = PicPool::instance()->CreateObject();
    // Fills the whole array and leaves no NUL, so a reset that cleared just the first character
    // would be noticed.
    memset(pic->m_szDevId, 'a', sizeof pic->m_szDevId);
    memset(pic->m_szChnId, 'b', sizeof pic->m_szChnId);
    pic->m_nChnNo = 3;
    memset(pic->m_szDevName, 'c', sizeof pic->m_szDevName);
    memset(pic->m_szChnName, 'd', sizeof pic->m_szChnName);
    memset(pic->m_szPtsIP, 'e', sizeof pic->m_szPtsIP);
    memset(pic->m_szPtsIpy, 'f', sizeof pic->m_szPtsIpy);
    pic->m_nPicPort = 80;
    pic->m_nPicPortY = 81;
    memset(&pic->m_carInfo, 0x5a, sizeof pic->m_carInfo);
    pic->m_ulPicGroupStoreID = 0xFFFFFFFFu;
    pic->m_bStoraged = true;
    pic->m_bNeedStore = false;
    // Called directly, without going through the pool, so the result is due to Reset() alone.
    pic->Reset();

    // Looks at each byte, where a text comparison would stop at the first NUL.
    auto zero = [](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        return std::all_of(b, b + n, [](unsigned char c) { return c == 0; });
    };
    EXPECT_TRUE(zero(pic->m_szDevId, sizeof pic->m_szDevId));
    EXPECT_TRUE(zero(pic->m_szChnId, sizeof pic->m_szChnId));
    EXPECT_EQ(pic->m_nChnNo, 0);
    EXPECT_TRUE(zero(pic->m_szDevName, sizeof pic->m_szDevName));
    EXPECT_TRUE(zero(pic->m_szChnName, sizeof pic->m_szChnName));
    EXPECT_TRUE(zero(pic->m_szPtsIP, sizeof pic->m_szPtsIP));
    EXPECT_TRUE(zero(pic->m_szPtsIpy, sizeof pic->m_szPtsIpy));
    EXPECT_EQ(pic->m_nPicPort, 0);
    EXPECT_EQ(pic->m_nPicPortY, 0);
    EXPECT_TRUE(zero(&pic->m_carInfo, sizeof pic->m_carInfo));
    EXPECT_EQ(pic->m_ulPicGroupStoreID, 0u);
    EXPECT_FALSE(pic->m_bStoraged);
    EXPECT_TRUE(pic->m_bNeedStore);
    // The record needs its pool to find the way back on the release() below.
    EXPECT_EQ(pic->GetPool(), PicPool::instance()) << "Reset keeps the pool";
    pic->addRef();
    pic->release();
}

TEST_F(WorkItems, DeletingThePoolReleasesWhatItemsStillHold) {
    int start = CFLMessage::GetCFLMsgCount();
    CEasPdu* held = take();
    held->SetCFLMessage(new CFLLoginPtsRequest);
    held->SetCarPicInfo(PicPool::instance()->CreateObject());
    // The item is in use, with count 1, when its pool is deleted.
    held->addRef();
    // After this call held points to a deleted object and must not be touched.
    PduPool::unInstance();  // deletes the item in use, which releases its message and record
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), start);
    // The record was not deleted with the item; it went back to its own pool, which is still
    // there.
    EXPECT_EQ(PicPool::instance()->GetDequeSize(), 1);
}

}  // namespace
