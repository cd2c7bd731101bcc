/*
 * Checks the XML codec that is driven by tables: rows tie record members to attributes or child
 * elements, and a list adds the item element, an optional container and a count. Data goes from a
 * record container through a list's write() into a CTCXml document and on to text, and comes back
 * through read(). The document calls run a callback on that document and turn its exceptions into
 * result codes. Many tests share the constant tables below, so changing one changes what several
 * tests expect. Later tests add buffer ownership, record budgets, message frames and nesting
 * depth.
 */
#include <gtest/gtest.h>
#include <stddef.h>
#include <string.h>

#include <deque>
#include <list>
#include <string>
#include <vector>

#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/CFL_CU/CFL_CU_GetServerList.h"
#include "protocol/CFL_Fun/CFL_Fun_Common.h"
#include "protocol/CFL_Message.h"
#include "support/nesting.h"

namespace {

// The shared records keep the layout hosts compiled against.
static_assert(sizeof(_BlockInfo) == 24 && offsetof(_BlockInfo, isLocked) == 20, "_BlockInfo layout");
// The offsets catch a changed size or position in front of the named members. With _maxInside at
// 88 and a total of 92, four bytes are left for it and whatever follows.
static_assert(sizeof(_PersonInfo) == 92 && offsetof(_PersonInfo, _ruleName) == 4 &&
                  offsetof(_PersonInfo, _startTime) == 68 && offsetof(_PersonInfo, _maxInside) == 88,
              "_PersonInfo layout");

// The conversion follows the type of each member. The strings are names on the wire, so the
// different capitals in "enteredSubTotal" and "exitedSubtotal" have to stay as they are.
const cfl::CtcRow<_PersonInfo> kPersonRows[] = {
    cfl::ctcAttr("channel", &_PersonInfo::_channelID),
    cfl::ctcAttr("ruleName", &_PersonInfo::_ruleName),
    cfl::ctcAttr("startTime", &_PersonInfo::_startTime),
    cfl::ctcAttr("endTime", &_PersonInfo::_endTime),
    cfl::ctcAttr("enteredSubTotal", &_PersonInfo::_enteredSubTotal),
    cfl::ctcAttr("exitedSubtotal", &_PersonInfo::_exitedSubtotal),
    cfl::ctcAttr("avgInside", &_PersonInfo::_avgInside),
    cfl::ctcAttr("maxInside", &_PersonInfo::_maxInside),
};
// The Person items lie inside a PersonInfo element that carries their number in "count".
// ListFill::Clear makes read() replace the target's contents, while the lists here without it
// append.
const cfl::CtcList<_PersonInfo> kPersons =
    cfl::CtcList<_PersonInfo>("Person", kPersonRows).in("PersonInfo").count("count").fill(cfl::ListFill::Clear);

// Three of the record's members travel; the others have no row and are lost in a round trip.
// readSigned() must not harm large unsigned values: 2147483648 and 4294967295 are both expected
// back unchanged.
const cfl::CtcRow<_BlockInfo> kBlockRows[] = {
    cfl::ctcAttr("id", &_BlockInfo::id),
    cfl::ctcAttr("beginTimestamp", &_BlockInfo::beginTimestamp).readSigned(),
    cfl::ctcAttr("isLocked", &_BlockInfo::isLocked).readSigned(),
};

// An enum member travels as its number. kOn has to return as 7, so a conversion that reduced it to
// 0 or 1 would fail the round trip.
enum Mode { kOff = 0, kOn = 7 };

// A response with stub overrides. The inline helpers fill and read its buffers directly, without
// going through its serialize() or deserialize().
struct Answer : CFLMessageResponse {
    int serialize() override { return 0; }
    int deserialize(char*, int) override { return -1; }
};

// A record with every kind of member the rows convert.
struct Rec {
    uint16_t port;
    int16_t delta;
    int32_t id;
    char name[8];
    std::string note;
    uint64_t plan;
    int32_t location;
    uint32_t type;
    Mode mode;
    std::deque<_BlockInfo> blocks;
};

// There is no in() here, so the count is an attribute of whatever element the document stands in.
// Used from kRecs that is the record's own Item element, next to the attributes from kRecRows.
const cfl::CtcList<_BlockInfo> kBlocks = cfl::CtcList<_BlockInfo>("List", kBlockRows).count("count");

// The modifiers set signedness separately for writing and reading: delta -1 goes out as
// 4294967295, and its low 16 bits give -1 again. A missing attribute is tolerated, but a missing
// ctcValue throws unless its row has ifPresent() or orDefault(), which leaves note as the one
// required value.
const cfl::CtcRow<Rec> kRecRows[] = {
    cfl::ctcAttr("port", &Rec::port),
    cfl::ctcAttr("delta", &Rec::delta).writeUnsigned(),
    cfl::ctcAttr("id", &Rec::id).writeSigned().readUnsigned(),
    cfl::ctcAttr("name", &Rec::name),
    cfl::ctcValue("note", &Rec::note),
    cfl::ctcValue("plan", &Rec::plan).ifPresent(),
    cfl::ctcValue("Location", &Rec::location).writeUnsigned().orDefault(1),
    cfl::ctcValue("RecordType", &Rec::type).orDefault(0),
    cfl::ctcAttr("mode", &Rec::mode),
};
// The two callbacks run once per record, inside its Item element, so the blocks become children of
// that Item. The read callback hands on the same budget, which makes nested blocks count against
// the same cap as the records around them.
const cfl::CtcList<Rec> kRecs =
    cfl::CtcList<Rec>("Item", kRecRows)
        .in("Items")
        .children([](CTCXml& d, const Rec& r) { kBlocks.write(d, r.blocks); },
                  [](CTCXml& d, Rec& r, cfl::RecordBudget& b) { return kBlocks.read(d, r.blocks, b); });

// A failed save is reported by the EXPECT, but the function still returns, so the caller goes on
// with whatever text there is.
std::string saveRecs(const std::vector<Rec>& recs) {
    std::string text;
    EXPECT_EQ(cfl::ctcSave(text,
                           [&](CTCXml& doc) {
                               kRecs.write(doc, recs);
                               return 0;
                           }),
              0);
    return text;
}

// kRecs has no fill mode, so records already in recs stay and new ones go behind them. A missing
// required element throws inside read(), and ctcLoad() turns that into -1.
int loadRecs(const std::string& text, std::vector<Rec>& recs) {
    return cfl::ctcLoad(text.data(), (int)text.size(), [&](CTCXml& doc) { return kRecs.read(doc, recs); });
}

Rec sample() {
    Rec r{};
    r.port = 65535;
    r.delta = -1;
    r.id = -2;
    // Seven characters and the terminator fill the 8-byte member completely, the longest name that
    // comes back uncut.
    strcpy(r.name, "abcdefg");
    r.note = "a & <b>";
    r.plan = 18446744073709551615ull;
    r.location = -1;
    r.type = 4294967295u;
    r.mode = kOn;
    r.blocks.push_back(_BlockInfo{1, 2, 3, 2147483648u, 5, 4294967295u});
    return r;
}

}  // namespace

TEST(CtcCodec, RecordsRoundTripByMemberType) {
    // The second record is all zeros with no blocks. It shows that the first record's block does
    // not leak into the one after it.
    std::vector<Rec> out{sample(), Rec{}};
    std::string text = saveRecs(out);
    // Signedness on the wire follows the member or the row.
    EXPECT_NE(text.find("port=\"65535\" delta=\"4294967295\" id=\"-2\" name=\"abcdefg\""), std::string::npos) << text;
    EXPECT_NE(text.find("<Location>4294967295</Location>"), std::string::npos) << text;
    EXPECT_NE(text.find("count=\"1\""), std::string::npos) << text;

    std::vector<Rec> in;
    ASSERT_EQ(loadRecs(text, in), 0);
    ASSERT_EQ(in.size(), 2u);
    const Rec& a = in[0];
    EXPECT_EQ(a.port, 65535);
    EXPECT_EQ(a.delta, -1);
    EXPECT_EQ(a.id, -2);
    EXPECT_STREQ(a.name, "abcdefg");
    EXPECT_EQ(a.note, "a & <b>");
    EXPECT_EQ(a.plan, 18446744073709551615ull);
    EXPECT_EQ(a.location, -1);
    EXPECT_EQ(a.type, 4294967295u);
    EXPECT_EQ(a.mode, kOn);
    ASSERT_EQ(a.blocks.size(), 1u);
    EXPECT_EQ(a.blocks[0].beginTimestamp, 2147483648u);
    EXPECT_EQ(a.blocks[0].isLocked, 4294967295u);
    EXPECT_TRUE(in[1].blocks.empty()) << "a record's own list is read per record";

    // Decoding again appends.
    ASSERT_EQ(loadRecs(text, in), 0);
    EXPECT_EQ(in.size(), 4u);
}

TEST(CtcCodec, AbsentValuesPerRow) {
    // plan absent: kept (only when present); Location / RecordType absent or
    // unreadable: their defaults; name too long: cut to the member.
    std::string text =
        "<Items><Item port='70000' name='0123456789'><note>n</note><Location>x</Location></Item></Items>";
    std::vector<Rec> in;
    ASSERT_EQ(loadRecs(text, in), 0);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].plan, 0u);
    EXPECT_EQ(in[0].location, 1);
    EXPECT_EQ(in[0].type, 0u);
    EXPECT_STREQ(in[0].name, "0123456");
    // 70000 - 65536 = 4464.
    EXPECT_EQ(in[0].port, 4464) << "a 16-bit member keeps the low 16 bits";

    // A named value without a default is required: the getter throws.
    in.clear();
    // The note is what is missing here: plan may be absent and the other two values have defaults.
    // The record being read when the exception comes does not stay in the list.
    EXPECT_EQ(loadRecs("<Items><Item/></Items>", in), -1);
    EXPECT_TRUE(in.empty());
}

TEST(CtcCodec, EmptyListsAndCountGates) {
    std::string text;
    ASSERT_EQ(cfl::ctcSave(text,
                           [](CTCXml& doc) {
                               // An empty list still writes its container with a count of 0. The
                               // text made here is then loaded as the first case below.
                               kPersons.write(doc, std::deque<_PersonInfo>());
                               return 0;
                           }),
              0);
    EXPECT_NE(text.find("<PersonInfo count=\"0\""), std::string::npos) << text;

    // The count is a gate and not a limit. At 0 or below no item is read even if some are there;
    // above 0 the items present are read, so count 1 with three items gives 3 and count 5 with
    // none gives 0. Elements of another name are passed over.
    struct Case {
        const char* doc;
        size_t records;
    } cases[] = {
        {text.c_str(), 0},
        {"<PersonInfo count='0'><Person/><Person/><Person/></PersonInfo>", 0},
        {"<PersonInfo count='-1'><Person/></PersonInfo>", 0},
        {"<PersonInfo count='1'><Person/><Person/><Person/></PersonInfo>", 3},
        {"<PersonInfo count='5'></PersonInfo>", 0},
        {"<PersonInfo count='2'><Other/><Person ruleName='r'/></PersonInfo>", 1},
    };
    for (const Case& c : cases) {
        // Two records are put in first, so an expected size of 0 also proves that the list is
        // emptied when the count closes the gate.
        std::deque<_PersonInfo> list(2, _PersonInfo{});
        EXPECT_EQ(cfl::ctcLoad(c.doc, (int)strlen(c.doc), [&](CTCXml& d) { return kPersons.read(d, list); }), 0)
            << c.doc;
        EXPECT_EQ(list.size(), c.records) << c.doc << ": the list is replaced";
    }

    // The block list of a record gated by the record's own "count".
    std::vector<Rec> in;
    // The empty note element has to be there, since its row has no default and the load would
    // otherwise fail. The count of 0 then keeps the List item from being read.
    ASSERT_EQ(loadRecs("<Items><Item count='0'><note/><List id='1'/></Item></Items>", in), 0);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_TRUE(in[0].blocks.empty());

    // An optional container that is absent reads nothing; a required one fails.
    const cfl::CtcList<_BlockInfo> optional =
        cfl::CtcList<_BlockInfo>("List", kBlockRows).in("BLOCK", cfl::Presence::Optional);
    std::list<_BlockInfo> blocks;
    EXPECT_EQ(cfl::ctcLoad("<xml/>", 6,
                           [&](CTCXml& d) {
                               // ctcLevel() enters the xml element and runs the callback inside
                               // it, so BLOCK is looked for there and not at the document level.
                               return cfl::ctcLevel(d, "xml", cfl::Presence::Required,
                                                    [&](CTCXml& x) { return optional.read(x, blocks); });
                           }),
              0);
    EXPECT_EQ(loadRecs("<Other/>", in), -1);
}

// A counted list whose items must be there, carried as a document of its
// own: decodeFrom() empties it before the text is loaded, and a count that
// announces missing items is an error of the document class.
TEST(CtcCodec, DocumentOfARequiredCountedList) {
    // firstItem() is applied to a copy, so kPersons itself stays lenient. The last check of this
    // test depends on that.
    const cfl::CtcList<_PersonInfo> strict = cfl::CtcList<_PersonInfo>(kPersons).firstItem(cfl::Presence::Required);
    char* buf = nullptr;
    int len = 0;
    std::deque<_PersonInfo> out(2, _PersonInfo{});
    // encodeTo() allocates the buffer and the caller releases it with delete[]. WithNul makes len
    // count the terminator too, hence strlen + 1.
    ASSERT_EQ(strict.encodeTo(buf, len, out, cfl::TextLen::WithNul), 0);
    EXPECT_EQ(len, (int)strlen(buf) + 1);
    std::string doc(buf);
    delete[] buf;

    struct Case {
        const char* what;
        std::string text;
        int result;
        size_t records;
    } cases[] = {
        {"its own document", doc, 0, 2},
        {"count 1, no item", "<PersonInfo count='1'/>", -2, 0},
        {"count 0, no item", "<PersonInfo count='0'/>", 0, 0},
        {"not XML", "x", -2, 0},
    };
    for (const Case& c : cases) {
        std::deque<_PersonInfo> in(3, _PersonInfo{});
        // kCtcDecodeFailed prints a line when a load fails. Capturing it keeps the expected
        // failures out of the test output.
        testing::internal::CaptureStdout();
        EXPECT_EQ(strict.decodeFrom(c.text.data(), (int)c.text.size(), in, cfl::kCtcDecodeFailed), c.result) << c.what;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(in.size(), c.records) << c.what;
    }
    // Refused arguments keep the list; the default walk stays lenient.
    std::deque<_PersonInfo> in(3, _PersonInfo{});
    // These calls are turned away before the list is emptied, so the three records survive. In the
    // loop above, failures that came after this point left 0.
    EXPECT_EQ(strict.decodeFrom(doc.data(), 0, in, cfl::kCtcFail, 1), -1);
    EXPECT_EQ(strict.decodeFrom(nullptr, 4, in), -1);
    EXPECT_EQ(in.size(), 3u);
    EXPECT_EQ(kPersons.decodeFrom("<PersonInfo count='1'/>", 23, in), 0);
    EXPECT_TRUE(in.empty());
}

TEST(CtcCodec, ListWithoutRootAtTheDocumentLevel) {
    // With neither in() nor a count, the Task items stand directly at the document level. For n =
    // 3 the text has three top-level elements, which standard XML does not allow but ctcLoad() has
    // to accept; for n = 0 it has none and must still load.
    const cfl::CtcList<_BlockInfo> tasks("Task", kBlockRows);
    for (size_t n : {0u, 3u}) {
        std::vector<_BlockInfo> out(n, _BlockInfo{9, 0, 0, 1, 0, 0});
        std::string text;
        ASSERT_EQ(cfl::ctcSave(text,
                               [&](CTCXml& doc) {
                                   tasks.write(doc, out);
                                   return 0;
                               }),
                  0);
        std::vector<_BlockInfo> in;
        ASSERT_EQ(cfl::ctcLoad(text.data(), (int)text.size(), [&](CTCXml& d) { return tasks.read(d, in); }), 0) << text;
        EXPECT_EQ(in.size(), n);
    }
}

TEST(CtcCodec, RecordBudgetStopsAHugeList) {
    std::string text = "<PersonInfo count='1'>";
    for (int i = 0; i < 50; ++i) text += "<Person/>";
    text += "</PersonInfo>";
    std::deque<_PersonInfo> list;
    // The budget is in bytes: ten records of 92 bytes use up 920, and the eleventh makes the read
    // fail although 50 are present. The count of 1 does not stop the loop earlier.
    cfl::RecordBudget budget(10 * sizeof(_PersonInfo));
    EXPECT_EQ(cfl::ctcLoad(text.data(), (int)text.size(), [&](CTCXml& d) { return kPersons.read(d, list, budget); }),
              -1);
    EXPECT_EQ(list.size(), 10u) << "the records read before the cap stay";
}

// Lists of plain values: each entry is the attribute of its own item
// element, converted by the entry's type, and counts toward the budget.
TEST(CtcCodec, ListsOfPlainValues) {
    // With ctcSelfAttr() the list entry is itself the value, so no record type is needed. Written
    // unsigned, -1 becomes 4294967295 and is read back as -1.
    const cfl::CtcRow<int32_t> idRows[] = {cfl::ctcSelfAttr<int32_t>("id").writeUnsigned()};
    const cfl::CtcList<int32_t> ids = cfl::CtcList<int32_t>("user", idRows).in("users");
    const cfl::CtcRow<std::string> nameRows[] = {cfl::ctcSelfAttr<std::string>("name")};
    const cfl::CtcList<std::string> names("n", nameRows);

    std::list<int32_t> outIds{-1, 7};
    std::vector<std::string> outNames{"a&b", ""};
    std::string text;
    ASSERT_EQ(cfl::ctcSave(text,
                           [&](CTCXml& doc) {
                               // ctcNew() creates the element x and runs the callback inside it.
                               // Both lists thus share one parent: the users container comes first
                               // and the n items, which have no container, follow beside it.
                               cfl::ctcNew(doc, "x", [&](CTCXml& d) {
                                   ids.write(d, outIds);
                                   names.write(d, outNames);
                                   return 0;
                               });
                               return 0;
                           }),
              0);
    EXPECT_NE(text.find("<users><user id=\"4294967295\"/><user id=\"7\"/></users><n name=\"a&amp;b\"/><n name=\"\"/>"),
              std::string::npos)
        << text;

    std::list<int32_t> inIds{5};
    std::vector<std::string> inNames;
    auto read = [&](CTCXml& doc) {
        return cfl::ctcLevel(doc, "x", cfl::Presence::Required, [&](CTCXml& d) {
            int r = ids.read(d, inIds);
            // The first negative result ends the read, so an error in ids is not hidden by names
            // succeeding.
            return r < 0 ? r : names.read(d, inNames);
        });
    };
    ASSERT_EQ(cfl::ctcLoad(text.data(), (int)text.size(), read), 0);
    EXPECT_EQ(inIds, (std::list<int32_t>{5, -1, 7})) << "appended";
    EXPECT_EQ(inNames, outNames);

    // Four bytes pay for one int32_t, so the second entry fails. The -1 expected in capped is the
    // first entry's value and not an error code.
    cfl::RecordBudget budget(sizeof(int32_t));
    std::list<int32_t> capped;
    EXPECT_EQ(cfl::ctcLoad(text.data(), (int)text.size(),
                           [&](CTCXml& doc) {
                               return cfl::ctcLevel(doc, "x", cfl::Presence::Required,
                                                    [&](CTCXml& d) { return ids.read(d, capped, budget); });
                           }),
              -1);
    EXPECT_EQ(capped, (std::list<int32_t>{-1})) << "the entries read before the cap stay";
}

TEST(CtcCodec, LoadStaysWithinItsLength) {
    std::string doc = "<PersonInfo count='1'><Person channel='5'/></PersonInfo>";
    std::deque<_PersonInfo> list;
    auto read = [&](CTCXml& d) { return kPersons.read(d, list); };
    // Exactly len bytes, no terminator behind them (ASan checks the bounds).
    std::vector<char> raw(doc.begin(), doc.end());
    EXPECT_EQ(cfl::ctcLoad(raw.data(), (int)raw.size(), read), 0);
    EXPECT_EQ(list.size(), 1u);
    // A shorter len cuts the document; a NUL ends it earlier.
    EXPECT_EQ(cfl::ctcLoad(doc.data(), (int)doc.size() - 1, read), -1);
    // The text after the NUL would not parse, so a result of 0 shows that reading ends there even
    // though the length passed covers the junk.
    std::string withNul = doc + std::string(1, '\0') + "junk";
    EXPECT_EQ(cfl::ctcLoad(withNul.data(), (int)withNul.size(), read), 0);
    // Refused arguments change nothing.
    list.assign(3, _PersonInfo{});
    EXPECT_EQ(cfl::ctcLoad(nullptr, 10, read), -1);
    EXPECT_EQ(cfl::ctcLoad(doc.data(), -1, read), -1);
    EXPECT_EQ(cfl::ctcLoad(doc.data(), 0, read, cfl::kCtcFail, 1), -1);
    // read() would have replaced these records, since kPersons clears its target. Three left means
    // that the refused calls did not get as far as reading the list.
    EXPECT_EQ(list.size(), 3u);
    // An empty text is no document: the helper cannot load it.
    EXPECT_EQ(cfl::ctcLoad(doc.data(), 0, read), -1);
    EXPECT_EQ(list.size(), 3u);
}

TEST(CtcCodec, ErrorStyles) {
    std::deque<_PersonInfo> list;
    auto read = [&](CTCXml& d) { return kPersons.read(d, list); };
    const char* bad = "not xml";
    EXPECT_EQ(cfl::ctcLoad(bad, 7, read), -1);

    testing::internal::CaptureStdout();
    // The style sets both the result code and the printed text. A document that does not parse
    // gives -2 and a line that includes the error; the thrown int below carries no message and
    // gives -3 with the plain line.
    EXPECT_EQ(cfl::ctcLoad(bad, 7, read, cfl::kCtcDecodeFailed), -2);
    std::string line = testing::internal::GetCapturedStdout();
    EXPECT_EQ(line.rfind("decode failed, err=", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 2), ".\n");

    testing::internal::CaptureStdout();
    EXPECT_EQ(cfl::ctcCatch(cfl::kCtcDecodeFailed, []() -> int { throw 5; }), -3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "decode failed.\n");

    // The first two values are result codes and the null pointers stand in place of the texts.
    // std::bad_alloc gives the second code, -8, so the first is not used for every standard
    // exception.
    const cfl::CtcErrorStyle quiet = {-7, -8, nullptr, nullptr};
    EXPECT_EQ(cfl::ctcCatch(quiet, []() -> int { throw std::bad_alloc(); }), -8);
}

TEST(CtcCodec, EncodeReplacesItsBufferOnlyOnSuccess) {
    char* buf = nullptr;
    uint32_t len = 0;
    std::deque<_PersonInfo> one(1, _PersonInfo{});
    auto build = [&](CTCXml& doc) {
        kPersons.write(doc, one);
        return 0;
    };
    ASSERT_EQ(cfl::ctcEncode(buf, len, build, cfl::TextLen::WithNul), 0);
    ASSERT_NE(buf, nullptr);
    EXPECT_EQ(len, strlen(buf) + 1);
    std::string first(buf);

    // A failing build (CTCXml throws: leave at the document level) keeps it.
    char* kept = buf;
    // leave() has no element to leave here and throws. Comparing the pointer as well as the text
    // shows that the old buffer itself is kept, not a copy of it.
    EXPECT_EQ(cfl::ctcEncode(buf, len,
                             [](CTCXml& doc) {
                                 doc.leave();
                                 return 0;
                             }),
              -1);
    EXPECT_EQ(buf, kept);
    EXPECT_EQ(std::string(buf), first);
    // So does a document past CTCXml's save limit.
    std::string big(11 * 1024 * 1024, 'x');
    EXPECT_EQ(cfl::ctcEncode(buf, len,
                             [&](CTCXml& doc) {
                                 // The element is entered and left properly, so the build succeeds
                                 // and the failure comes from saving the 11 MiB value.
                                 doc.new_enter("a");
                                 doc.set_string("v", big);
                                 doc.leave();
                                 return 0;
                             }),
              -1);
    EXPECT_EQ(buf, kept);
    delete[] buf;
}

TEST(CtcCodec, InlineBodyRefusesWhatDoesNotFit) {
    Answer res;
    std::deque<_PersonInfo> list(2, _PersonInfo{});
    ASSERT_EQ(cfl::ctcEncodeBody(res,
                                 [&](CTCXml& doc) {
                                     kPersons.write(doc, list);
                                     return 0;
                                 }),
              0);
    std::string body(res.getBody(), (size_t)res.getBodyLen());
    EXPECT_EQ(res.contentLength, (int)body.size());
    EXPECT_EQ(body.rfind("<?xml", 0), 0u);

    // The eight attribute names alone come to 78 characters a record, so 200 records need more
    // than 15600 bytes, too many for the inline body. The refusal must come before the earlier
    // body is touched.
    list.assign(200, _PersonInfo{});
    EXPECT_EQ(cfl::ctcEncodeBody(res,
                                 [&](CTCXml& doc) {
                                     kPersons.write(doc, list);
                                     return 0;
                                 }),
              -1);
    EXPECT_EQ(std::string(res.getBody(), (size_t)res.getBodyLen()), body) << "the body is left as it was";
}

TEST(CtcCodec, InlineFramesBothWays) {
    Answer res;
    std::deque<_PersonInfo> list(2, _PersonInfo{});
    list[1]._channelID = -3;
    auto build = [&](CTCXml& doc) {
        kPersons.write(doc, list);
        return 0;
    };
    ASSERT_EQ(cfl::ctcWriteInline(res, 1, build), 0);
    EXPECT_EQ(res.contentType, 1);
    std::string frame(res.getString(), (size_t)res.getLength());
    EXPECT_NE(frame.find("Content-Type: text/xml\r\n"), std::string::npos);

    // The returned callback holds a reference to out, so the list passed in has to outlive the
    // call that uses it.
    auto readInto = [](std::deque<_PersonInfo>& out) {
        return [&out](CTCXml& doc) { return kPersons.read(doc, out); };
    };
    Answer back;
    std::deque<_PersonInfo> got;
    // On success the result is the number of bytes consumed, here the whole frame, and not 0.
    EXPECT_EQ(cfl::ctcReadInline(back, &frame[0], (int)frame.size(), cfl::Shape::Plain, readInto(got)),
              (int)frame.size());
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1]._channelID, -3);

    // Without its last five bytes the frame is shorter than its head announces. The same cut frame
    // gives -1 under Shape::Plain and -2 under Shape::Large2, so callers must not treat the two
    // results alike.
    std::string cut = frame.substr(0, frame.size() - 5);
    EXPECT_EQ(cfl::ctcReadInline(back, &cut[0], (int)cut.size(), cfl::Shape::Plain, readInto(got)), -1);
    EXPECT_EQ(cfl::ctcReadInline(back, &cut[0], (int)cut.size(), cfl::Shape::Large2, readInto(got)), -2);
    std::string other = frame;
    // Both strings are 11 characters long, so Content-Length still matches and the frame is
    // complete. It is the XML inside that is refused.
    other.replace(other.find("<PersonInfo"), 11, "<OtherInfo_");
    EXPECT_EQ(cfl::ctcReadInline(back, &other[0], (int)other.size(), cfl::Shape::Plain, readInto(got)), -1);
    EXPECT_EQ(got.size(), 2u) << "nothing read from a frame that is refused";

    Answer big;
    list.assign(200, _PersonInfo{});
    EXPECT_EQ(cfl::ctcWriteInline(big, 1, build), -1);
    EXPECT_EQ(big.getLength(), 0) << "no frame written";
}

// A server list read through CTCXml (the "DMS" list of the server-list
// answer) whose one server holds levels - 2 more levels.
TEST(CtcCodec, DocumentNestedDeeperThan256LevelsIsRefusedUnloaded) {
    for (const DepthCase& c : kDepthCases) {
        SCOPED_TRACE(c.levels);
        // DMSList and DMS make up two of the levels, hence levels - 2: a text of 256 levels takes
        // nested(254). A refused text must also leave no server "7" in the map.
        std::string text = "<DMSList><DMS Id=\"7\">" + nested(c.levels - 2) + "</DMS></DMSList>";
        CFLCUGetServerListResponse m;
        EXPECT_EQ(m.decode(text.data(), (int)text.size(), 4), c.accepted ? 0 : -1);
        EXPECT_EQ(m._serverMap.count("7"), c.accepted ? 1u : 0u);
    }
}
