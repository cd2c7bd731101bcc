// Device areas and path plans: the inline bodies byte for byte and back, the
// area answer's required elements, the areas notice's encoded body, its
// in-place decoder (what it cuts, what it never touches, lying counts,
// refusals, its own buffers) and its head.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_DeviceArea.h"
#include "support/encoded.h"

namespace {

using namespace fun_cases;

TEST(DeviceArea, BodiesBothWays) {
    // An empty field still writes its key, as in "id=&address=". The form bodies are compared as
    // plain text, while the area answer escapes: "t&1" becomes "t&amp;1".
    const BodyCase cases[] = {
        {"path plan",
         [] {
             auto* m = new CFLModifyPathPlanRequest;
             strcpy(m->_deviceId, "D1");
             strcpy(m->_address, "A-12");
             return m;
         },
         "id=D1&address=A-12"},
        {"path plan, empty", [] { return new CFLModifyPathPlanRequest; }, "id=&address="},
        {"area query",
         [] {
             auto* m = new CFLGetDeviceAreaInfosRequest;
             strcpy(m->_deviceId, "dev-9");
             return m;
         },
         "devid=dev-9"},
        {"area answer",
         [] {
             auto* m = new CFLGetDeviceAreaInfosResponse;
             strcpy(m->_deviceId, "dev");
             strcpy(m->_areaType, "t&1");
             strcpy(m->_areaVersion, "v2");
             return m;
         },
         xml_body("  <devid>dev</devid>\n  <areaType>t&amp;1</areaType>\n  <areaVersion>v2</areaVersion>\n")},
        {"path plan answer",
         [] {
             auto* m = new CFLModifyPathPlanResponse;
             strcpy(m->_salt, "ab");
             return m;
         },
         xml_body("  <useless>ab</useless>\n")},
        {"areas answer",
         [] {
             auto* m = new CFLNotifyAreasReponse;
             strcpy(m->_salt, "xyz");
             return m;
         },
         xml_body("  <useless>xyz</useless>\n")},
    };
    expectBodiesBothWays(cases);

    // The salt answers need "useless".
    CFLNotifyAreasReponse salt;
    EXPECT_EQ(read_frame(salt, answer("funAreasNotify", "")), -1);
}

TEST(DeviceArea, AreaAnswerNeedsEveryElement) {
    // The elements are read in the order devid, areaType, areaVersion and stored one at a time. A
    // missing third one therefore refuses the answer with the first two already replaced. An
    // element that is there without text satisfies the check and keeps the old value.
    struct Case {
        const char* name;
        std::string children;
        bool accepted;
        const char *devid, *type, *version;
    } cases[] = {
        {"all three", "  <devid>d</devid>\n  <areaType>t</areaType>\n  <areaVersion>v</areaVersion>\n", true, "d", "t",
         "v"},
        {"no areaVersion: refused after the other two", "  <devid>d</devid>\n  <areaType>t</areaType>\n", false, "d",
         "t", "oldV"},
        {"no devid: refused at once", "  <areaType>t</areaType>\n  <areaVersion>v</areaVersion>\n", false, "oldD",
         "oldT", "oldV"},
        {"without text: kept", "  <devid />\n  <areaType></areaType>\n  <areaVersion>v</areaVersion>\n", true, "oldD",
         "oldT", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLGetDeviceAreaInfosResponse m;
        strcpy(m._deviceId, "oldD");
        strcpy(m._areaType, "oldT");
        strcpy(m._areaVersion, "oldV");
        std::string f = answer("funGetDeviceAreaInfos", c.children);
        // An accepted answer returns the size of its frame, a refused one -1.
        EXPECT_EQ(read_frame(m, f), c.accepted ? (int)f.size() : -1);
        EXPECT_STREQ(m._deviceId, c.devid);
        EXPECT_STREQ(m._areaType, c.type);
        EXPECT_STREQ(m._areaVersion, c.version);
    }
}

// Uses the stored length and not strlen(), so a wrong length shows. "<null>" keeps a message
// without data apart from one whose data is empty.
std::string held(CFLNotifyAreasRequest& m) { return m.getData() ? std::string(m.getData(), m.getDataLen()) : "<null>"; }

TEST(DeviceArea, AreasBodyBothWays) {
    CFLNotifyAreasRequest empty;
    EXPECT_EQ(encoded(empty), "id=&count=0&data=");

    CFLNotifyAreasRequest m;
    strcpy(m._deviceId, "D7");
    // The count in the body is this length in characters, 7 for "a=1&b=2". The data is written as
    // it is, with no escaping, which is why it has to stand last.
    m.setData("a=1&b=2", 7);
    const std::string body = "id=D7&count=7&data=a=1&b=2";
    EXPECT_EQ(encoded(m), body);
    EXPECT_EQ(encoded(m), body) << "a second encode gives the same body";

    // The decoder cuts the given buffer at the two "&" only, so it reads
    // "id=D7" up to its first NUL; the data keeps its "&" and "=".
    CFLNotifyAreasRequest back;
    std::vector<char> buf(body.begin(), body.end());
    ASSERT_EQ(back.decode(buf.data(), (int)buf.size()), 0);
    EXPECT_STREQ(back._deviceId, "D7");
    EXPECT_EQ(back.getDataLen(), 7u);
    EXPECT_EQ(held(back), "a=1&b=2");
    std::string want = body;
    // In "id=D7&count=7&data=..." the two separators are at positions 5 and 13. Only they may have
    // become NUL; the "&" inside the data at the end is unchanged.
    want[5] = want[13] = 0;
    EXPECT_EQ(std::string(buf.begin(), buf.end()), want);
    EXPECT_EQ(back.getEncodeBuf(), nullptr) << "the encoded body is left alone";
    EXPECT_EQ(encoded(back), body);

    CFLNotifyAreasRequest none;
    // Builds a state that setData() itself does not leave: length 1 with no data. The pointer is
    // set to null after the delete so that the message does not touch or free the old memory
    // again.
    none.setData("x", 1);
    delete[] none._data;
    none._data = nullptr;
    EXPECT_EQ(none.encode(), -1) << "a length without data";
}

TEST(DeviceArea, AreasDecoderLengths) {
    // Only the first two "&" separate pairs, and the pairs may come in any order. In
    // "count=9&id=Y&data=q&id=Z" the second id is thus part of the data. The NUL case passes 18 as
    // its length, because a string made from the literal alone would end at "ab".
    struct Case {
        const char* name;
        std::string body;
        const char* id;  // "old" before
        std::string data;
    } cases[] = {
        {"a count beyond the data is cut to it", "id=X&count=100&data=abcdefg", "X", "abcdefg"},
        {"a count below the data bounds it", "id=X&count=3&data=abcdefg", "X", "abc"},
        {"no count: the old length bounds it", "id=X&data=abcdefg", "X", "abcd"},
        {"no data", "id=X&count=5", "X", ""},
        {"the data ends at a NUL", std::string("count=9&data=ab\0cd", 18), "old", "ab"},
        {"a third pair runs to the end", "count=9&id=Y&data=q&id=Z", "Y", "q&id=Z"},
        {"an id longer than its field", "id=" + std::string(70, 'i') + "&count=1&data=z", nullptr, "z"},
        {"a leading & ends the cutting", "&id=Y&count=1&data=z", "old", ""},
        {"empty", "", "old", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLNotifyAreasRequest m;
        strcpy(m._deviceId, "old");
        // Gives the message an old length of 4. It shows in the case without a count, where
        // "abcdefg" is cut to "abcd", and the old text must be gone even when the body brings no
        // data.
        m.setData("olds", 4);
        ASSERT_EQ(decode(m, c.body), 0);
        EXPECT_STREQ(m._deviceId, c.id ? c.id : std::string(63, 'i').c_str());
        EXPECT_EQ(held(m), c.data);
        // Needs data that is not null and ends in a NUL, even for an empty body. A count of 100
        // with 7 characters present must give 7.
        EXPECT_LE(m.getDataLen(), strlen(m.getData())) << "never bytes that did not come";
    }
}

TEST(DeviceArea, AreasDecoderStaysInsideItsLength) {
    // Nothing at or past buf[len] is read or changed.
    std::string text = "id=A&count=1&data=xyz";
    std::vector<char> buf(text.begin(), text.end());
    CFLNotifyAreasRequest m;
    // Length 4 covers "id=A" and ends right in front of the first "&". That "&" must not be turned
    // into a NUL although it is the next byte in the buffer.
    ASSERT_EQ(m.decode(buf.data(), 4), 0);
    EXPECT_STREQ(m._deviceId, "A");
    EXPECT_EQ(std::string(buf.begin() + 4, buf.end()), "&count=1&data=xyz");

    // Refused calls change nothing.
    strcpy(m._deviceId, "keep");
    m.setData("old", 3);
    // Kept for two checks: that refused calls leave the encoded body alone, and that this body can
    // be decoded further down.
    std::string enc = encoded(m);
    char body[] = "id=B&count=1&data=n";
    EXPECT_EQ(m.decode(nullptr, 4), -1);
    EXPECT_EQ(m.decode(body, -1), -1);
    EXPECT_EQ(m.decode(body, 64 * 1024 * 1024 + 1), -1);
    EXPECT_STREQ(m._deviceId, "keep");
    EXPECT_EQ(held(m), "old");
    EXPECT_STREQ(body, "id=B&count=1&data=n");
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), enc);

    // Its own buffers given back.
    m.setData("id=C&count=2&data=ab", 20);
    // The source is the very buffer that the decoder replaces, so the new data has to be copied
    // before the old memory is released.
    ASSERT_EQ(m.decode(m.getData(), (int)m.getDataLen()), 0);
    EXPECT_STREQ(m._deviceId, "C");
    EXPECT_EQ(held(m), "ab");
    // The encoded body still dates from before the last two changes, so decoding it brings back
    // "keep" and "old".
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_STREQ(m._deviceId, "keep");
    EXPECT_EQ(held(m), "old");
}

TEST(DeviceArea, AreasHead) {
    CFLNotifyAreasRequest m;
    strcpy(m._deviceId, "D");
    m.setData("abc", 3);
    // Data that is set but not attached does not show in the frame: the head announces a length of
    // 0.
    EXPECT_EQ(serialized(m), request_frame("", "", asynch("funAreasNotify"), ""))
        << "no URL and no content type of its own";
    encoded(m);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    // The body is "id=D&count=3&data=abc", so the head has to announce 21.
    EXPECT_NE(serialized(m).find("Content-Length: " + std::to_string(m.getEncodeLen()) + "\r\n"), std::string::npos);

    std::string large = request_frame("", "", asynch("funAreasNotify"), "");
    large.replace(large.find("Content-Length: 0"), 17, "Content-Length: 8192");
    CFLNotifyAreasRequest r;
    // From 8192 on the reader takes the head alone and reports only its size. Below that the body
    // has to be in the frame: 3 announced with 2 present gives -2.
    EXPECT_EQ(read_frame(r, large), (int)large.size()) << "the body follows apart";
    std::string shortBody = request_frame("", "", asynch("funAreasNotify"), "ab");
    shortBody.replace(shortBody.find("Content-Length: 2"), 17, "Content-Length: 3");
    EXPECT_EQ(read_frame(r, shortBody), -2);
}

}  // namespace
