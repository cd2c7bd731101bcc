#include <gtest/gtest.h>

#include <string>

#include "zuvodirurad.h"

namespace {

std::string build_sample() {
    CTCXml doc;
    doc.newFile("1.0", "UTF-8", "");
    doc.new_enter("Params");
    doc.set_string_attr("kind", "list");
    doc.set_uint32_attr("count", 2);
    doc.set_int32_attr("delta", -3);
    for (int i = 0; i < 2; ++i) {
        doc.new_enter("item");
        doc.set_int32_attr("Id", i + 1);
        doc.set_string("name", i == 0 ? "a<b & \"c\"" : "second");
        doc.set_int32("i32", -2147483647 - 1);
        doc.set_uint32("u32", 4294967295u);
        doc.set_int64("i64", -9000000000LL);
        doc.set_uint64("u64", 18446744073709551615ull);
        doc.leave();
    }
    doc.leave();
    doc.new_enter("userId");  // a second top-level element
    doc.set_string("v", "u1");
    doc.leave();
    std::string text;
    doc.saveString(text, CTCXml::min_xml_buf_len, CTCXml::max_xml_len);
    return text;
}

TEST(CTCXml, RoundTripOfNestedDocument) {
    std::string text = build_sample();
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;

    CTCXml in;
    in.loadString(text);
    in.enter("Params");
    EXPECT_EQ(in.get_string_attr("kind"), "list");
    EXPECT_EQ(in.get_uint32_attr("count"), 2u);
    EXPECT_EQ(in.get_int32_attr("delta"), -3);
    EXPECT_TRUE(in.hasChild("item"));
    EXPECT_FALSE(in.hasChild("nothing"));
    in.enter("item");
    EXPECT_EQ(in.get_int32_attr("Id"), 1);
    EXPECT_EQ(in.get_string("name"), "a<b & \"c\"");
    EXPECT_EQ(in.get_int32("i32"), -2147483647 - 1);
    EXPECT_EQ(in.get_uint32("u32"), 4294967295u);
    EXPECT_EQ(in.get_int64("i64"), -9000000000LL);
    EXPECT_EQ(in.get_uint64("u64"), 18446744073709551615ull);
    ASSERT_TRUE(in.next("item"));
    EXPECT_EQ(in.get_int32_attr("Id"), 2);
    char small[4];
    in.get_string("name", small, sizeof small);
    EXPECT_STREQ(small, "sec");
    EXPECT_FALSE(in.next("item"));
    EXPECT_EQ(in.get_int32_attr("Id"), 2) << "a failed next stays";
    in.leave();
    in.leave();
    in.enter("userId");
    EXPECT_EQ(in.get_string("v"), "u1");
}

TEST(CTCXml, PugixmlReadsTheSameDocument) {
    std::string text = build_sample();
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(text.c_str()));
    pugi::xml_node p = d.child("Params");
    EXPECT_STREQ(p.attribute("kind").value(), "list");
    EXPECT_STREQ(p.child("item").next_sibling("item").child("name").text().get(), "second");
}

TEST(CTCXml, FailuresThrowText) {
    CTCXml doc;
    EXPECT_THROW(doc.loadString("<a><b></a>"), std::string);
    EXPECT_THROW(doc.loadString(""), std::string);
    doc.loadString("<a><n>12x</n><e></e><big>99999999999</big></a>");
    EXPECT_THROW(doc.enter("b"), std::string);
    EXPECT_THROW(doc.leave(), std::string) << "leave at the document level";
    doc.enter("a");
    EXPECT_THROW(doc.get_string("missing"), std::string);
    EXPECT_THROW(doc.get_int32("n"), std::string);
    EXPECT_THROW(doc.get_uint32("e"), std::string);
    EXPECT_THROW(doc.get_int32("big"), std::string);
    EXPECT_EQ(doc.get_string_attr("absent"), "");
    EXPECT_EQ(doc.get_uint32_attr("absent"), 0u);

    CTCXml out;
    out.newFile("1.0", "UTF-8", "");
    out.new_enter("x");
    out.set_string("v", std::string(100, 'a'));
    std::string text;
    EXPECT_THROW(out.saveString(text, 16, 50), std::string);
}

TEST(CTCXml, MalformedInputNeverCrashes) {
    const char* inputs[] = {"<", "<?xml", "<a b='>", "\x01\x02", "<a>&bogus;</a>", "<a></b>", "<<<<>>>>"};
    for (const char* t : inputs) {
        CTCXml doc;
        try {
            doc.loadString(t);
            doc.enter("a");
            doc.get_string("b");
        } catch (const std::string&) {
        }
    }
}

TEST(QrnLibs, AliasesReachTheLibraries) {
    qrn::pugi::xml_document d;
    qrn::pugi::xml_node n = d.append_child("x");
    n.text().set(5);
    EXPECT_EQ(d.child("x").text().as_int(), 5);
    qrn::Json::Value v;
    v["a"] = 1;
    qrn::Json::Reader r;
    qrn::Json::Value back;
    ASSERT_TRUE(r.parse("{\"a\": 1}", back));
    EXPECT_EQ(back, v);
}

}  // namespace
