// Option bodies (traffic configuration, vehicle Wi-Fi state), the device
// self-check, meter readings and picture catching.
#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CTCXml.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/CFL_CU/cu_frames.h"
#include "protocol/CFL_DMS/CFL_DMS_CatchPic.h"
#include "protocol/CFL_DMS/CFL_DMS_MeterStatus.h"
#include "protocol/CFL_DMS/CFL_DMS_SelfCheck.h"
#include "protocol/CFL_DMS/CFL_DMS_TrafficConfig.h"

namespace {

using namespace cu_test;

// The accessors take the host's writable texts.
char* w(const char* s) { return const_cast<char*>(s); }

// The wanted option documents start with this declaration and its line break; elements under the
// root are indented by one tab.
const char* const kOptDecl = "<?xml version=\"1.0\"?>\n";

// ---- option bodies ----

template <class T>
std::function<CFLMessage*()> option(const char* name, std::initializer_list<std::pair<const char*, const char*>> ps,
                                    bool request) {
    // The lambda below runs later, when the list's backing array is gone, so the pairs are copied
    // into a vector that it captures by value. The pointers inside must outlive it too, which
    // string literals do.
    std::vector<std::pair<const char*, const char*>> params(ps);
    return [=]() {
        T* m = new T;
        if (request) {
            // The cast is made at run time so that this branch also compiles when T is an answer.
            // The flag must agree with T: for a type that is no CFLMessageRequest the cast gives
            // null, and the next line writes through it.
            auto* r = dynamic_cast<CFLMessageRequest*>(m);
            strcpy(r->_destIp, "h");
            r->_destPort = 1;
        }
        m->SetOption(w(name));
        // Pairs are applied in list order, so a name given twice ends with its later value: a=0,
        // b=2, a=1 leaves a at 1.
        for (auto& p : params) m->SetParam(w(p.first), w(p.second));
        return m;
    };
}

// Checks that the body depends on the final set of parameters and not on the order of the calls: b
// before a, and a set twice, both give the same text as ab.
TEST(OptionBodies, ParametersInNameOrderBothWays) {
    const std::string ab = std::string(kOptDecl) + "<Cfg>\n\t<a>1</a>\n\t<b>2</b>\n</Cfg>\n";
    const FrameCase cases[] = {
        {"set b then a", option<CFLTrafficConfigRequest>("Cfg", {{"b", "2"}, {"a", "1"}}, true), kXml, ab},
        {"set twice: the last value", option<CFLCarWifiStateRequest>("Cfg", {{"a", "0"}, {"b", "2"}, {"a", "1"}}, true),
         kXml, ab},
        {"answer", option<CFLTrafficConfigResponse>("Cfg", {{"b", "2"}, {"a", "1"}}, false), kXml, ab},
        {"escaped value", option<CFLCarWifiStateResponse>("State", {{"v", "a&b<c"}}, false), kXml,
         std::string(kOptDecl) + "<State>\n\t<v>a&amp;b&lt;c</v>\n</State>\n"},
        {"no parameters", option<CFLCarWifiStateResponse>("State", {}, false), kXml,
         std::string(kOptDecl) + "<State />\n"},
    };
    check_frames_both_ways(cases);

    // The escaped value reads back as it was set.
    CFLCarWifiStateResponse back;
    // Index 3 is the escaped value case, so a row inserted before it must move this index as well.
    std::unique_ptr<CFLMessage> m(cases[3].make());
    std::string f = serialized(*m);
    // A successful read returns the number of bytes taken, here the whole frame, which is why the
    // result is compared with the frame's size and not with 0.
    ASSERT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(back.GetOption(), "State");
    EXPECT_STREQ(back.GetParam(w("v")), "a&b<c");
}

// Follows one request through three states: neither option nor body text, body text written by the
// host, and an option without parameters. The answer repeats the second state.
TEST(OptionBodies, AbsentParameterAndEmptyOption) {
    CFLTrafficConfigRequest r;
    strcpy(r._destIp, "h");
    r._destPort = 1;
    // An unknown name reads as an empty string, not as null.
    EXPECT_STREQ(r.GetParam(w("x")), "");
    // A new request without an option name: no body at all.
    EXPECT_EQ(serialized(r), frame_for(r, "", kXml));
    // The host's own body text travels as it stands.
    strcpy(r.getBody(), "raw");
    EXPECT_EQ(serialized(r), frame_for(r, "raw", kXml));
    // The lookup added nothing: with an option, no element for it.
    memset(r.getBody(), 0, 8192);
    // The body was cleared first, so the text expected next can come from the option alone and not
    // from the leftover "raw".
    r.SetOption(w("Cfg"));
    EXPECT_EQ(serialized(r), frame_for(r, std::string(kOptDecl) + "<Cfg />\n", kXml));

    CFLTrafficConfigResponse a;
    strcpy(a.getBody(), "kept");
    EXPECT_EQ(serialized(a), frame_for(a, "kept", kXml));
}

TEST(OptionBodies, ReceivedDocuments) {
    // Each row gives a received body and the state wanted after it. Both directions start from
    // option "Old" and parameter "stale", so a row shows what a read replaces as well as what it
    // adds.
    struct Case {
        const char* what;
        std::string body;
        const char* option;  // after reading (the former one was "Old")
        std::vector<std::pair<const char*, const char*>> params;
    } cases[] = {
        {"a repeated child: the later text", "<Opt><a>1</a><a>2</a><b/></Opt>", "Opt", {{"a", "2"}, {"b", ""}}},
        {"nested elements, no text: empty", "<Opt><a><x>1</x></a></Opt>", "Opt", {{"a", ""}}},
        {"not XML: no parameters, option kept", "a=1&b=2", "Old", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int side = 0; side < 2; ++side) {
            // The branches have unrelated pointer types, so both are cast to CFLMessage* to give
            // the conditional one type.
            std::unique_ptr<CFLMessage> m(side == 0 ? (CFLMessage*)new CFLCarWifiStateRequest
                                                    : (CFLMessage*)new CFLCarWifiStateResponse);
            // The request and answer bases each expose a MessageOptionBody as m_impl; taking it
            // here lets the same checks serve both directions.
            MessageOptionBody* body = side == 0 ? dynamic_cast<CFLOptionBodyRequest&>(*m).m_impl
                                                : dynamic_cast<CFLOptionBodyResponse&>(*m).m_impl;
            body->SetOption("Old");
            // This parameter must be gone after the read in all three rows, even in the one whose
            // body is not XML and whose option name survives.
            body->SetParam("stale", "1");
            std::string f = frame_for(*m, c.body, kXml);
            EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), (int)f.size());
            EXPECT_STREQ(body->GetOption(), c.option);
            std::map<std::string, std::string> got;
            body->GetAllParam(got);
            std::map<std::string, std::string> want;
            for (auto& p : c.params) want[p.first] = p.second;
            // The whole maps are compared, so a leftover "stale" fails the test just as a missing
            // or wrong value does.
            EXPECT_EQ(got, want);
        }
    }
}

TEST(OptionBodies, FrameShapes) {
    CFLTrafficConfigRequest r;
    CFLTrafficConfigResponse a;
    // A body that has not fully arrived: -1 for a request, -2 for an answer.
    EXPECT_EQ(read_body(r, "<O/>", kXml, 40), -1);
    EXPECT_EQ(read_body(a, "<O/>", kXml, 40), -2);
    // An answer announcing a large body is read from its inline part.
    std::string f = frame_for(a, "<Big><p>v</p></Big>", kXml, 9000);
    EXPECT_EQ(a.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(a.GetParam(w("p")), "v");
    std::string g = "garbage";
    // Text without an HTTP head is refused with -1 and not counted as consumed.
    EXPECT_EQ(r.deserialize(&g[0], (int)g.size()), -1);
}

TEST(OptionBodies, TooLongIsRefusedAndRepeatsFollowChanges) {
    CFLCarWifiStateResponse a;
    a.SetOption(w("Cfg"));
    a.SetParam(w("p"), w("short"));
    std::string first = serialized(a);
    a.SetParam(w("p"), w("a longer value"));
    // The second call has to build the document anew from the changed parameter; a text kept from
    // the first call would still carry "short".
    std::string second = serialized(a);
    EXPECT_EQ(second, frame_for(a, std::string(kOptDecl) + "<Cfg>\n\t<p>a longer value</p>\n</Cfg>\n", kXml));
    EXPECT_NE(first, second);

    // The value alone is longer than the 8192 bytes of body cleared in the test above, so no
    // document holding it can fit. The refusal is looked for in serialize, after SetParam has
    // taken the value.
    std::string big(8200, 'x');
    a.SetParam(w("p"), w(big.c_str()));
    EXPECT_EQ(a.serialize(), -1);
    CFLCarWifiStateRequest r;
    r.SetOption(w("Cfg"));
    r.SetParam(w("p"), w(big.c_str()));
    EXPECT_EQ(r.serialize(), -1);
}

// ---- device self-check ----

TEST(SelfCheck, EncodesStyledJsonAndDecodesIt) {
    CFLDMSDevSelfCheckNotifyRequest m;
    strcpy(m.deviceId, "d1");
    m.devinfo["a"] = 1;
    ASSERT_EQ(m.encode(), 0);
    // The JSON is written in its indented form, with three spaces and a closing line break, and
    // the encoded length counts that line break too.
    const std::string want = "deviceId=d1&devinfo={\n   \"a\" : 1\n}\n";
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), want);

    CFLDMSDevSelfCheckNotifyRequest back;
    // The copy has no terminating null, so decode must stop at the length it is given.
    std::vector<char> exact(want.begin(), want.end());
    EXPECT_EQ(back.decode(exact.data(), (int)exact.size()), 0);
    EXPECT_STREQ(back.deviceId, "d1");
    EXPECT_EQ(back.devinfo, m.devinfo);
}

TEST(SelfCheck, DecodeResults) {
    const std::string longId(70, 'i');
    // The rows fix what a decode leaves behind as well as its result: deviceId is replaced even
    // when the decode fails, while devinfo changes on success alone.
    struct Case {
        const char* what;
        std::string body;
        int result;
        std::string id;
    } cases[] = {
        {"JSON with \"&\" in a string is cut", "deviceId=d&devinfo={\"s\" : \"x&y\"}", -1, "d"},
        {"no devinfo", "deviceId=d", -1, "d"},
        {"empty devinfo", "deviceId=d&devinfo=", -1, "d"},
        {"an id cut to 63", "deviceId=" + longId + "&devinfo=[1]", 0, longId.substr(0, 63)},
        {"no id", "devinfo=2", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLDMSDevSelfCheckNotifyRequest m;
        // With "old" in place, the row without an id shows that a missing key empties the field
        // instead of keeping its former text.
        strcpy(m.deviceId, "old");
        m.devinfo = "kept";
        std::vector<char> exact(c.body.begin(), c.body.end());
        EXPECT_EQ(m.decode(exact.data(), (int)exact.size()), c.result);
        EXPECT_EQ(m.deviceId, c.id);
        // The id is already written when devinfo turns out to be missing or unreadable, so a
        // failed decode can leave a new id beside the former devinfo.
        if (c.result < 0) {
            EXPECT_EQ(m.devinfo, qrn::Json::Value("kept"));
        }
    }
    CFLDMSDevSelfCheckNotifyRequest m;
    strcpy(m.deviceId, "old");
    // A null buffer or a negative length is refused before any field is touched, which is why the
    // id is still "old" afterwards.
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    EXPECT_EQ(m.decode("deviceId=x", -1), -1);
    EXPECT_STREQ(m.deviceId, "old");
}

TEST(SelfCheck, HeadsOnly) {
    CFLDMSDevSelfCheckNotifyRequest r;
    // No URL, no content type: the head as the caller set it.
    EXPECT_EQ(serialized(r), request_frame("", "", asynch("devSelfCheckNotify"), ""));
    strcpy(r.url, "http://h:1/devSelfCheckNotify");
    // The announced length decides how a short body is judged: three bytes of an announced 9 are
    // incomplete, while the same three of an announced 9000 are accepted and the frame counts as
    // read.
    EXPECT_EQ(read_body(r, "abc", kOctet, 9), -2);
    EXPECT_EQ(read_body(r, "abc", kOctet, 9000), (int)frame_for(r, "abc", kOctet, 9000).size());

    CFLDMSDevSelfCheckNotifyResponse a;
    EXPECT_EQ(serialized(a), frame_for(a, "", kOctet));
    EXPECT_EQ(read_body(a, "abc", kOctet, 9), -1);
}

// ---- meter readings ----

TEST(MeterStatus, KeysInWireOrderBothWays) {
    // The fields are assigned in a mixed order below, yet the keys come out in one fixed order. A
    // new reading sends all its keys, with zeros and an empty device code.
    const FrameCase cases[] = {
        {"a new reading", req<CFLReportMeterStatusRequest>(), kOctet,
         "_channelSeq=0&_dailyValue=0.000000&_devCode=&_flow=0.000000&_gas=0.000000&_pressure=0.000000&"
         "_tempreature=0.000000&_unitSeq=0&_date=0&_dailyValueStat=0&_flowStat=0&_gasStat=0&_pressureStat=0&"
         "_tempreatureStat=0"},
        {"every field, the date above 32 bits", req<CFLReportMeterStatusRequest>([](CFLReportMeterStatusRequest& m) {
             m._tempreatureStat = 14;
             // This is 2^40 + 5, sent as 1099511627781. Cut to 32 bits it would arrive as 5, so
             // the row fails if the date loses its upper half.
             m._date = 1099511627776LL + 5;
             // This and the other readings are exact in binary and need at most three decimals, so
             // the six written decimals bring back the same float and equality can be tested.
             m._gas = 1.5f;
             m._flow = -2.25f;
             m._tempreature = 21.125f;
             m._pressure = 101.5f;
             m._dailyValue = 7;
             strcpy(m._devCode, "meter-1");
             m._unitSeq = 2;
             m._channelSeq = -3;
             m._gasStat = 10;
             m._flowStat = 11;
             m._pressureStat = 12;
             m._dailyValueStat = 13;
         }),
         kOctet,
         "_channelSeq=-3&_dailyValue=7.000000&_devCode=meter-1&_flow=-2.250000&_gas=1.500000&_pressure=101.500000&"
         "_tempreature=21.125000&_unitSeq=2&_date=1099511627781&_dailyValueStat=13&_flowStat=11&_gasStat=10&"
         "_pressureStat=12&_tempreatureStat=14"},
    };
    check_frames_both_ways(cases);

    CFLReportMeterStatusRequest m;
    // The keys arrive here in another order than the one used for writing, and most are absent;
    // the reader finds them by name.
    ASSERT_EQ(read_body(m, "_date=1099511627781&_gas=1.5&_devCode=" + std::string(80, 'c'), kOctet),
              (int)frame_for(m, "_date=1099511627781&_gas=1.5&_devCode=" + std::string(80, 'c'), kOctet).size());
    EXPECT_EQ(m._date, 1099511627781LL);
    EXPECT_EQ(m._gas, 1.5f);
    // Of the 80 characters sent 63 are kept, followed by the terminating null.
    EXPECT_EQ(strlen(m._devCode), 63u);
}

TEST(MeterStatus, AbsentKeysReadZeroAndShortBodiesFail) {
    CFLReportMeterStatusRequest m;
    // Values from an earlier use are planted so that the read has to clear them; a field whose key
    // is absent must not keep an old reading.
    m._gas = 9;
    m._gasStat = 9;
    strcpy(m._devCode, "old");
    std::string body = "_flow=2.000000&_unitSeq=4";
    EXPECT_EQ(read_body(m, body, kOctet), (int)frame_for(m, body, kOctet).size());
    EXPECT_EQ(m._gas, 0.0f);
    EXPECT_EQ(m._gasStat, 0);
    EXPECT_STREQ(m._devCode, "");
    EXPECT_EQ(m._flow, 2.0f);
    EXPECT_EQ(m._unitSeq, 4);
    // The body has 25 bytes. Announcing 40 or 9000 fails alike, so this request, unlike the
    // self-check one, has no large form whose body may be missing.
    EXPECT_EQ(read_body(m, body, kOctet, 40), -1);
    EXPECT_EQ(read_body(m, body, kOctet, 9000), -1);

    CFLReportMeterStatusResponse a;
    EXPECT_EQ(serialized(a), response_frame("", asynch("dmsReportMeterStatus"), ""));
    EXPECT_EQ(read_body(a, "ab", kOctet, 5), -1);
}

// ---- picture catching ----

devInfo device(const char* id, const char* ip, uint32 channel) {
    // The braces clear the record first, so whatever is not set below is zero.
    devInfo d{};
    strcpy(d._deviceId, id);
    strcpy(d._deviceIP, ip);
    d._channel = channel;
    return d;
}

bool sameDevices(const DEVINFO_LIST& a, const DEVINFO_LIST& b) {
    // Equal sizes are settled first, so y cannot run past the end of b in the loop. Texts are
    // compared up to their null, and bytes behind it do not count.
    if (a.size() != b.size()) return false;
    auto y = b.begin();
    for (const devInfo& x : a) {
        if (strcmp(x._deviceId, y->_deviceId) != 0 || strcmp(x._deviceIP, y->_deviceIP) != 0 ||
            x._channel != y->_channel)
            return false;
        ++y;
    }
    return true;
}

// The parameter document of an envelope.
std::string paramsOf(const CFLDMSStartCatchPicRequest& m) {
    std::string e(m._encodeBuf, (size_t)m._encodeLen);
    // The message must be encoded before this is called. "paramsData=" is 11 characters long, so
    // from is the first character of its value, and the value ends where "&size=" begins.
    size_t from = e.find("paramsData=") + 11, to = e.find("&size=");
    return e.substr(from, to - from);
}

TEST(StartCatchPic, DeviceListsRoundTrip) {
    struct Case {
        const char* what;
        DEVINFO_LIST devices;
        int extendInt;
    } cases[] = {
        {"two devices in list order", {device("d1", "10.0.0.1", 1), device("d2", "10.0.0.2", 7)}, 5},
        {"no device: an empty DevList, the extensions still read", {}, -1},
        {"a channel of 2^31 and more", {device("d3", "", 2147483648u), device("d4", "", 4294967295u)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLDMSStartCatchPicRequest m;
        strcpy(m.m_doorCard, "card-9");
        strcpy(m.m_extendStr, "ext");
        m.m_extendInt = c.extendInt;
        m.m_devList = c.devices;
        ASSERT_EQ(m.encode(), 0);
        std::string params = paramsOf(m);
        // An empty list must leave no trace of a device element in the document.
        if (c.devices.empty()) {
            EXPECT_EQ(params.find("devInfo"), std::string::npos);
        }
        // The value -1 is written as 4294967295 and has to come back as -1 below.
        if (c.extendInt == -1) {
            EXPECT_NE(params.find(">4294967295<"), std::string::npos) << "extendInt unsigned";
        }

        CFLDMSStartCatchPicRequest back;
        ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
        EXPECT_TRUE(sameDevices(back.m_devList, c.devices));
        EXPECT_STREQ(back.m_doorCard, "card-9");
        EXPECT_STREQ(back.m_extendStr, "ext");
        EXPECT_EQ(back.m_extendInt, c.extendInt);

        // Decoding again appends.
        ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
        // The list is not cleared by decode, so a caller that reuses a message must empty it
        // first; two devices become four, and none stays none.
        EXPECT_EQ(back.m_devList.size(), 2 * c.devices.size());
    }
    // The devices are written in list order.
    CFLDMSStartCatchPicRequest m;
    m.m_devList = {device("first", "", 1), device("second", "", 2)};
    ASSERT_EQ(m.encode(), 0);
    std::string params = paramsOf(m);
    EXPECT_LT(params.find("first"), params.find("second"));
}

// One answer object is carried through all the reads, so each check also depends on the salt left
// by the one before.
TEST(StartCatchPic, SaltAnswer) {
    CFLDMSStartCatchPicResponse a;
    strcpy(a._salt, "abc");
    std::string body = xml_body("  <useless>xyz1</useless>\n");
    EXPECT_EQ(read_body(a, body, kXml), (int)frame_for(a, body, kXml).size());
    // Of "xyz1" the first three characters are kept.
    EXPECT_STREQ(a._salt, "xyz");
    body = xml_body("  <useless />\n");
    EXPECT_EQ(read_body(a, body, kXml), (int)frame_for(a, body, kXml).size());
    EXPECT_STREQ(a._salt, "xyz") << "an empty element keeps the salt";
    // An empty element is accepted, but an absent one is an error. The salt survives this failure
    // too, as the frame written next still holds "xyz".
    EXPECT_EQ(read_body(a, xml_body(""), kXml), -1);
    EXPECT_EQ(serialized(a), frame_for(a, xml_body("  <useless>xyz</useless>\n"), kXml));
}

}  // namespace
