// MDS settings and ISCSI store plans: the salt-only requests and answers,
// the documents the carriers encode and decode, and the carriers' heads.
// Passwords are never printed by an assertion.
#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dms_cases.h"
#include "protocol/CFL_DMS/CFL_DMS_IscsiStorePlan.h"
#include "protocol/CFL_DMS/CFL_DMS_MdsCfg.h"

namespace {

using namespace dms_cases;

// The records keep their declared layout.
static_assert(sizeof(_MdsConfig) == 264 && offsetof(_MdsConfig, mdsport) == 132, "MDS entry layout");
// samePlans compares raw bytes, so padding brought in by a changed layout would enter its result.
// A different size or place of week stops the build here instead.
static_assert(sizeof(_iscsiStorePlan) == 236 && offsetof(_iscsiStorePlan, week) == 160, "store plan layout");

// Builds an entry whose id, device and password vary and whose address, port and user stay fixed;
// the wanted documents below spell those fixed values out.
_MdsConfig mds(int dbid, const char* dev, const char* password) {
    _MdsConfig c{};
    c.dbid = dbid;
    strcpy(c.deviceId, dev);
    strcpy(c.mdsip, "10.0.0.9");
    // The largest 32-bit value shows whether the port is written unsigned: a signed writer would
    // give -1 instead of 4294967295.
    c.mdsport = 4294967295u;
    strcpy(c.usename, "user");
    strcpy(c.password, password);
    return c;
}

// Returns a plain bool, so a failed EXPECT_TRUE around it reports true or false and none of the
// fields, the password included.
bool sameEntries(const MdsInfoList& a, const MdsInfoList& b) {
    if (a.size() != b.size()) return false;
    auto y = b.begin();
    for (const _MdsConfig& x : a) {
        if (x.dbid != y->dbid || strcmp(x.deviceId, y->deviceId) != 0 || strcmp(x.mdsip, y->mdsip) != 0 ||
            x.mdsport != y->mdsport || strcmp(x.usename, y->usename) != 0 || strcmp(x.password, y->password) != 0)
            return false;
        ++y;
    }
    return true;
}

_iscsiStorePlan plan(const char* channel, int enable) {
    // The cleared record leaves startMins, startSec and endSec at 0 and zeroes the bytes behind
    // each text, which the byte comparison in samePlans needs.
    _iscsiStorePlan p{};
    p.dbid = 3;
    strcpy(p.deviceId, "dev1");
    strcpy(p.channelid, channel);
    p.enable = enable;
    p.startHour = 8;
    p.endHour = 18;
    p.endMins = 30;
    strcpy(p.week, "1111100");
    p.assistStream = 1;
    p.preRecTime = 5;
    p.redundancy = 2;
    return p;
}

// The wire form of plan("c1", 1). The two must change together, and the three times that plan
// leaves unset appear here as 0.
const char* const kPlanC1 =
    "<StoreList dbid=\"3\" devid=\"dev1\" channelid=\"c1\" enable=\"1\" startHour=\"8\" startMins=\"0\" "
    "startSec=\"0\" endHour=\"18\" endMins=\"30\" endSec=\"0\" week=\"1111100\" assiststream=\"1\" "
    "prerectime=\"5\" redundancy=\"2\"/>";

bool samePlans(const IscsiStorePlanList& a, const IscsiStorePlanList& b) {
    if (a.size() != b.size()) return false;
    auto y = b.begin();
    for (const _iscsiStorePlan& x : a) {
        // Whole records can be compared because a decoded plan starts cleared: the bytes behind a
        // short text are zero on both sides, not leftovers.
        if (memcmp(&x, &*y, sizeof x) != 0) return false;
        ++y;
    }
    return true;
}

TEST(DmsDocuments, SaltOnlyRequestsAndAnswers) {
    struct Case {
        std::function<CFLMessage*()> make;
        // The operation text is what goes on the wire and may differ from the class name:
        // CFLGetDevMdsCfgRequest travels as "setMdsCfg", and so does its answer in
        // CarrierHeadsAndShapes.
        const char* op;
    } cases[] = {
        {[] { return new CFLGetDevMdsCfgRequest; }, "setMdsCfg"},
        {[] { return new CFLGetIscsiStorePlanRequest; }, "getIscsiStorePlan"},
        {[] { return new CFLDevDMSCFGNotifyResponse; }, "notifyDevMdsCfg"},
        {[] { return new CFLIscsiStorePlanNotifyResponse; }, "iscsiStorePlanNotify"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::unique_ptr<CFLMessage> m(c.make());
        strcpy(m->_salt, "ab");
        std::string doc = xml_body("  <useless>ab</useless>\n");
        // A type of 1 marks a request, which is framed with a URL; an answer has none.
        bool request = m->getType() == 1;
        // The requests send the URL the caller set: none in a new message.
        std::string want =
            request ? request_frame("", kXml, asynch(c.op), doc) : response_frame(kXml, asynch(c.op), doc);
        EXPECT_EQ(serialized(*m), want);
        if (request) {
            // The URL belongs to HTTPCommon, another base of the message, so it is reached by a
            // cast across the bases. The reference form throws if the message lacks that base.
            strcpy(dynamic_cast<HTTPCommon&>(*m).url, "http://x/y");
            EXPECT_EQ(serialized(*m), request_frame("http://x/y", kXml, asynch(c.op), doc));
        }
        std::unique_ptr<CFLMessage> back(c.make());
        std::string f = serialized(*m);
        EXPECT_EQ(read_frame(*back, f), (int)f.size());
        EXPECT_STREQ(back->_salt, "ab");
        std::string noSalt = request ? request_frame("", kXml, asynch(c.op), xml_body(""))
                                     : response_frame(kXml, asynch(c.op), xml_body(""));
        // back already holds "ab" from the read before, and that does not make up for the missing
        // element.
        EXPECT_EQ(read_frame(*back, noSalt), -1) << "\"useless\" is required";
    }
}

TEST(MdsDocuments, AnswerRoundTrips) {
    CFLGetDevMdsCfgResponse m;
    EXPECT_EQ(encoded(m), std::string(kDecl) + "<MDS count=\"0\"/>");
    CFLGetDevMdsCfgResponse none;
    // The planted 9 must be overwritten by the count of 0 in the document.
    none._count = 9;
    ASSERT_EQ(decode(none, encoded(m)), 0);
    EXPECT_TRUE(none._mdsCfgList.empty());
    EXPECT_EQ(none._count, 0u);

    m._count = 5;  // a number of its own, not the entries
    // The id of -1 is written as 4294967295 and must come back as -1, which is checked after the
    // decode.
    m._mdsCfgList.push_back(mds(-1, "d1", "secret"));
    // The device id and the password hold characters that an attribute cannot carry as they are:
    // "&", "<" and the double quote become entities and must be restored on reading.
    m._mdsCfgList.push_back(mds(2, "d&<2", "p\"w"));
    std::string doc = encoded(m);
    const std::string want = std::string(kDecl) +
                             "<MDS count=\"5\"><MDSList dbid=\"4294967295\" devid=\"d1\" mdsip=\"10.0.0.9\" "
                             "mdsport=\"4294967295\" username=\"user\" password=\"secret\"/><MDSList dbid=\"2\" "
                             "devid=\"d&amp;&lt;2\" mdsip=\"10.0.0.9\" mdsport=\"4294967295\" "
                             "username=\"user\" password=\"p&quot;w\"/></MDS>";
    // EXPECT_EQ would print both documents on a failure, passwords included; a bool result keeps
    // them out of the log.
    EXPECT_TRUE(sameText(doc, want));
    CFLGetDevMdsCfgResponse in;
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._count, 5u);
    EXPECT_TRUE(sameEntries(in._mdsCfgList, m._mdsCfgList));
    EXPECT_EQ(in._mdsCfgList.front().dbid, -1);

    // A count of 2^32 - 1 travels signed and reads back.
    m._count = 4294967295u;
    // in still holds the two entries of the first decode, so two more make the four expected
    // below, while the count is replaced.
    ASSERT_EQ(decode(in, encoded(m)), 0);
    EXPECT_EQ(in._count, 4294967295u);
    EXPECT_EQ(in._mdsCfgList.size(), 4u) << "a decode appends";
    // The count is written signed although dbid and mdsport in the same document are unsigned, so
    // 4294967295 appears as -1 here.
    EXPECT_NE(encoded(m).find("<MDS count=\"-1\">"), std::string::npos);
}

// The notice wraps its list in an "xml" root, next to an "other" element with the address and
// port, whereas the answer has MDS itself as its root.
TEST(MdsDocuments, NoticeRoundTripsAndMissingParts) {
    CFLDevDMSCFGNotifyRequest m;
    strcpy(m._mdsip, "10.1.1.1");
    m._mdsport = 9000;
    m._count = 1;
    m._mdsCfgList.push_back(mds(7, "d7", "pw"));
    std::string doc = encoded(m);
    const std::string want = std::string(kDecl) +
                             "<xml><other ip=\"10.1.1.1\" port=\"9000\"/><MDS count=\"1\"><MDSList dbid=\"7\" "
                             "devid=\"d7\" mdsip=\"10.0.0.9\" mdsport=\"4294967295\" username=\"user\" "
                             "password=\"pw\"/></MDS></xml>";
    EXPECT_TRUE(sameText(doc, want));
    CFLDevDMSCFGNotifyRequest in;
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_STREQ(in._mdsip, "10.1.1.1");
    EXPECT_EQ(in._mdsport, 9000u);
    EXPECT_EQ(in._count, 1u);
    EXPECT_TRUE(sameEntries(in._mdsCfgList, m._mdsCfgList));
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._mdsCfgList.size(), 2u) << "decoding twice gives each entry twice";

    // A notice with nothing set must still encode to a document that its own decode accepts.
    CFLDevDMSCFGNotifyRequest empty;
    ASSERT_EQ(decode(empty, encoded(empty)), 0);
    EXPECT_TRUE(empty._mdsCfgList.empty());

    // Each row starts from address "old" and count 9, so the wanted values tell a part that was
    // read from one left alone. Without MDS the count stays 9; with an MDS that lacks the
    // attribute it becomes 0; a failed decode changes nothing.
    struct Case {
        const char* name;
        std::string doc;
        int result;
        const char* ip;
        uint32 count;
        size_t entries;
        size_t userLen;
    } cases[] = {
        {"no other", "<xml><MDS count='3'><MDSList dbid='1'/></MDS></xml>", 0, "old", 3, 1, 0},
        {"no MDS", "<xml><other ip='n' port='2'/></xml>", 0, "n", 9, 0, 0},
        {"a user name of 100 characters", "<xml><MDS><MDSList username='" + std::string(100, 'u') + "'/></MDS></xml>",
         0, "old", 0, 1, 63},
        {"no xml root", "<MDS count='3'/>", -1, "old", 9, 0, 0},
        {"no document", "xml", -1, "old", 9, 0, 0},
        {"an empty body: no document", "", -1, "old", 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLDevDMSCFGNotifyRequest r;
        strcpy(r._mdsip, "old");
        r._count = 9;
        EXPECT_EQ(decode(r, c.doc), c.result);
        EXPECT_STREQ(r._mdsip, c.ip);
        EXPECT_EQ(r._count, c.count);
        EXPECT_EQ(r._mdsCfgList.size(), c.entries);
        // front() may not be called on an empty list, so the name is examined just in the rows
        // that yield an entry. 100 characters are cut to 63.
        if (c.entries == 1) {
            EXPECT_EQ(strlen(r._mdsCfgList.front().usename), c.userLen);
        }
    }

    CFLGetDevMdsCfgResponse answer;
    EXPECT_EQ(decode(answer, "<xml><MDS/></xml>"), -1) << "the answer's root is MDS";
    char text[] = "<MDS/>";
    EXPECT_EQ(answer.decode(text, -1), -1);
    EXPECT_EQ(answer.decode(nullptr, 6), -1);
    // The first three bytes are "<MD", while the array goes on to a complete document; a decode
    // that ran to the null would succeed.
    EXPECT_EQ(answer.decode(text, 3), -1) << "read within len";
}

TEST(IscsiDocuments, AnswerRoundTrips) {
    CFLGetIscsiStorePlanResponse m;
    EXPECT_EQ(encoded(m), std::string(kDecl) + "<STORE count=\"0\"/>");
    m._count = 1;
    m._storePlanList.push_back(plan("c1", 1));
    EXPECT_EQ(encoded(m), std::string(kDecl) + "<STORE count=\"1\">" + kPlanC1 + "</STORE>");
    CFLGetIscsiStorePlanResponse in;
    ASSERT_EQ(decode(in, encoded(m)), 0);
    EXPECT_EQ(in._count, 1u);
    EXPECT_TRUE(samePlans(in._storePlanList, m._storePlanList));

    // Every number travels unsigned and reads back to its bits.
    _iscsiStorePlan neg = plan("c2", -1);
    // Together with the enable of -1 this sets four numbers to -1, each to be written as
    // 4294967295.
    neg.dbid = neg.startSec = neg.redundancy = -1;
    // The smallest int has just its top bit set, so it is written as 2147483648, which does not
    // fit a signed 32-bit number and must be read back unsigned.
    neg.preRecTime = INT32_MIN;
    // assign replaces the earlier plan, so the list still agrees with the count of 1.
    m._storePlanList.assign(1, neg);
    std::string doc = encoded(m);
    EXPECT_NE(doc.find("dbid=\"4294967295\""), std::string::npos) << doc;
    EXPECT_NE(doc.find("enable=\"4294967295\""), std::string::npos) << doc;
    EXPECT_NE(doc.find("prerectime=\"2147483648\""), std::string::npos) << doc;
    CFLGetIscsiStorePlanResponse back;
    ASSERT_EQ(decode(back, doc), 0);
    EXPECT_TRUE(samePlans(back._storePlanList, m._storePlanList));

    CFLGetIscsiStorePlanResponse cut;
    // The unknown element between the two plans is skipped without an error and without ending the
    // list.
    ASSERT_EQ(decode(cut, "<STORE count='2'><StoreList week='" + std::string(70, 'w') + "'/><X/><StoreList/></STORE>"),
              0);
    // This must stop the test on a wrong size, because front() and back() below need a list that
    // is not empty.
    ASSERT_EQ(cut._storePlanList.size(), 2u);
    EXPECT_EQ(strlen(cut._storePlanList.front().week), 63u);
    EXPECT_EQ(cut._storePlanList.back().enable, 0) << "each plan starts cleared";
    EXPECT_EQ(decode(cut, "<xml><STORE/></xml>"), -1);
    // The refused root added no plan, and the two from the earlier decode are still there.
    EXPECT_EQ(cut._storePlanList.size(), 2u);
}

TEST(IscsiDocuments, NoticeRoundTripsAndMissingParts) {
    CFLIscsiStorePlanNotifyRequest m;
    strcpy(m._devid, "dev1");
    strcpy(m._channelid, "c1");
    // The count is sent as set and is not taken from the list: 7 is written although one plan
    // follows.
    m._count = 7;
    m._storePlanList.push_back(plan("c1", 1));
    std::string doc = encoded(m);
    EXPECT_EQ(doc, std::string(kDecl) + "<xml><other devid=\"dev1\" channelid=\"c1\"/><STORE count=\"7\">" + kPlanC1 +
                       "</STORE></xml>");
    CFLIscsiStorePlanNotifyRequest in;
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_STREQ(in._devid, "dev1");
    EXPECT_STREQ(in._channelid, "c1");
    EXPECT_EQ(in._count, 7u);
    EXPECT_TRUE(samePlans(in._storePlanList, m._storePlanList));
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._storePlanList.size(), 2u) << "decoding twice gives each plan twice";

    // This object is reused for three decodes to show what each missing part leaves: without
    // "other" the device id stays "old", and without STORE the count and plans of the earlier
    // decode stay.
    CFLIscsiStorePlanNotifyRequest other;
    strcpy(other._devid, "old");
    ASSERT_EQ(decode(other, "<xml><STORE count='1'><StoreList enable='1'/></STORE></xml>"), 0);
    EXPECT_STREQ(other._devid, "old");
    EXPECT_EQ(other._count, 1u);
    EXPECT_EQ(other._storePlanList.size(), 1u);
    // An absent element and an absent attribute differ: this text would survive a document without
    // "other", but is emptied by an "other" that lacks channelid.
    strcpy(other._channelid, "old");
    ASSERT_EQ(decode(other, "<xml><other devid='" + std::string(70, 'd') + "'/></xml>"), 0);
    EXPECT_EQ(strlen(other._devid), 63u);
    EXPECT_EQ(other._channelid[0], 0) << "an absent attribute reads empty";
    EXPECT_EQ(other._count, 1u);
    // The notice needs its "xml" root, so the document form of the answer is refused.
    EXPECT_EQ(decode(other, "<STORE/>"), -1);
}

// The carriers write the head alone: the document travels as the large
// body the sender attaches (inline when it is short), and their readers take
// the large-2 shape.
TEST(DmsDocuments, CarrierHeadsAndShapes) {
    struct Case {
        std::function<CFLMessage*()> make;
        const char* op;
    } cases[] = {
        {[] { return new CFLGetDevMdsCfgResponse; }, "setMdsCfg"},
        {[] { return new CFLDevDMSCFGNotifyRequest; }, "notifyDevMdsCfg"},
        {[] { return new CFLGetIscsiStorePlanResponse; }, "getIscsiStorePlan"},
        {[] { return new CFLIscsiStorePlanNotifyRequest; }, "iscsiStorePlanNotify"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::unique_ptr<CFLMessage> m(c.make());
        if (CFLMessageRequest* r = dynamic_cast<CFLMessageRequest*>(m.get())) {
            strcpy(r->_destIp, "h");
            r->_destPort = 1;
        }
        auto frame = [&](const std::string& body) {
            return m->getType() == 1 ? request_frame(std::string("http://h:1/") + c.op, kXml, asynch(c.op), body)
                                     : response_frame(kXml, asynch(c.op), body);
        };
        EXPECT_EQ(serialized(*m), frame(""));
        // Four characters and 20000 spaces make the 20004 that the head has to announce.
        std::string doc = "<x/>" + std::string(20000, ' ');
        ASSERT_EQ(m->attachLargeBody(&doc[0], (int)doc.size()), 0);
        std::string head = frame("");
        // "Content-Length: 0" is 17 characters long, so exactly this header is exchanged and the
        // rest of the empty frame stays.
        head.replace(head.find("Content-Length: 0"), 17, "Content-Length: 20004");
        EXPECT_EQ(serialized(*m), head);

        std::unique_ptr<CFLMessage> in(c.make());
        EXPECT_EQ(read_frame(*in, head), (int)head.size()) << "the body follows apart";
        std::string small = frame(std::string(500, ' '));
        // Of 500 announced bytes 200 are present. A body this short is expected inline, so the
        // read reports it as incomplete, while the 20004 bytes above may be absent.
        EXPECT_EQ(read_frame(*in, small.substr(0, small.size() - 300)), -2);
        EXPECT_EQ(read_frame(*in, small), (int)small.size());
    }
}

// A document as the sender sends it: encoded, attached, framed, received
// and decoded from the inline body.
TEST(DmsDocuments, ShortDocumentTravelsInline) {
    CFLIscsiStorePlanNotifyRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    m._count = 1;
    m._storePlanList.push_back(plan("c1", 1));
    // The order matters: encode fills _encodebuf and _encodelen, which attachLargeBody then takes,
    // and the head written afterwards announces that length.
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.attachLargeBody(m._encodebuf, m._encodelen), 0);
    std::string head = serialized(m);
    // The last _encodelen bytes of the serialized text are the place of the body. They are cut off
    // and the document put there, taken from _encodebuf up to its null.
    std::string f = head.substr(0, head.size() - (size_t)m._encodelen) + std::string(m._encodebuf);
    std::unique_ptr<CFLIscsiStorePlanNotifyRequest> in(read_back<CFLIscsiStorePlanNotifyRequest>(f));
    // The pointer is used right below, so a frame that could not be read must end the test here.
    ASSERT_NE(in, nullptr);
    // Reading the frame just stores the body; the plans appear after this separate decode of the
    // stored text and its length.
    ASSERT_EQ(in->decode(in->getBody(), in->getBodyLen()), 0);
    EXPECT_TRUE(samePlans(in->_storePlanList, m._storePlanList));
}

}  // namespace
