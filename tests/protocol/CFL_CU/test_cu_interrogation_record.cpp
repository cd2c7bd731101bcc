// Interrogation record saves: the fields and a data text travel as one
// encoded text (encode()/decode()), the frame carries only the head, the
// answers the salt.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_SaveInterrogationInfo.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

using All = CFLCUSaveAllInterrogationInfoRequest;
using Ex = CFLCUSaveAllInterrogationInfoRequestEx;
using Info = CFLCUSaveInterrogationInfoRequest;
using Part = CFLCUSavePartInterrogationInfoRequest;

// The texts of new messages.
const std::string kAllNew =
    "m_caseId=&m_trialSeq=0&m_caseUnderTaker=&m_caseDep=&m_caseDepCode=&m_caseReason=&m_caseReasonCode=&"
    "m_caseReferPerson=&m_caseRemark=&m_caseRecordName=&m_trialObjName=&m_trialObjSex=0&m_trialObjID=&"
    "m_trialObjNation=&m_trialObjBirthday=&m_trialObjHomeAddr=&m_trialObjWorkUnits=&m_trialObjTelephone=&m_CDID=&"
    "m_recordPerson=&m_trialStartTime=0&m_trialEndTime=0&m_devId=&m_roomID=0&m_trialStatus=0&m_trialPattern=0&"
    "m_caseAssistant=&m_trialObjAge=0&m_caseCharge=&m_caseChargeCode=&m_trialType=0&m_CaseName=&m_RoomName=&"
    "m_HouseHold=&m_channelNum=0&m_dbOperator=0&_len=0&_data=&secrecyLevel=0&caseAssistantId=&politicalstatus=";
// The `_data` pair closes this text, whereas three more pairs follow it in the All text. A case
// can therefore add its data by appending to the string, as the Ex memo case does with `x=y&z`.
const std::string kExNew =
    "case_code=&case_year=&court_name=&trial_word_id=0&case_number=&trail_seq=0&case_type=&case_type_code=&"
    "case_dep=&case_dep_code=&resister_time=&main_judge=&case_reason=&case_reason_code=&reason_memo=&master=&"
    "master_lawyer=&case_suspect=&suspect_lawyer=&case_memo=&case_accusation_code=&device_code=&room_id=0&"
    "trial_start_time=0&trial_end_time=0&trial_status=0&trial_pattern=0&trial_type=0&_len=0&_data=";
// `_len` stands in the middle of the numbers here, far from `_data`. with() looks pairs up by key,
// so a case may name its replacements in any order.
const std::string kInfoNew =
    "m_Id=0&m_InterrogateSeq=0&m_InterrogateStarttime=0&m_InterrogateEndtime=0&_len=0&m_InterrogateRoomId=0&"
    "m_InterroagionStatus=0&m_dbOperator=0&m_CaseID=&m_InterrogateType=&m_InterrogateAddress=&m_InterrogateName=&"
    "m_InterrogateDep=&m_InterrogatePerson=&m_NotePerson=&m_RecordPerson=&m_CDID=&_data=";
// Ten pairs stand before `_data`. That count matters when reading: the DecoderCases table shows
// decode() of this kind taking whatever follows the tenth "&" as one pair, so a field added here
// moves that limit and the case built on it.
const std::string kPartNew =
    "m_trialStartTime=0&m_trialEndTime=0&m_devId=&m_caseId=&m_trialSeq=0&m_roomID=0&m_trialStatus=0&"
    "m_trialPattern=0&m_dbOperator=0&_len=0&_data=";

// The text with the values of some pairs replaced ("key=old" becomes
// "key=new"; the old value runs to the next "&" or the end).
std::string with(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    // The replacements are applied one after another to the same text, each search starting from
    // the front. A value put in earlier must therefore not contain "&" followed by a later key and
    // "=", or that copy could be found first.
    for (const auto& kv : values) {
        // The "=" belongs to the search key so that `m_caseDep` does not match `m_caseDepCode`.
        std::string k = kv.first + "=";
        // The first pair has no "&" before it, so it needs the comparison at position 0. The other
        // pairs are found with their leading "&", which keeps a key from matching the tail of a
        // longer one.
        size_t at = text.compare(0, k.size(), k) == 0 ? 0 : text.find("&" + k);
        EXPECT_NE(at, std::string::npos) << kv.first;
        // An unknown key has already failed the test through the non-fatal check above. Skipping
        // it avoids computing offsets from npos and still lets the remaining pairs be replaced.
        if (at == std::string::npos) continue;
        // The search returned the position of the "&", so step onto the key itself.
        if (at > 0) ++at;
        size_t from = at + k.size();
        size_t end = text.find('&', from);
        // For a pair that ends the text the length runs to the end. With an empty last value, as
        // in `_data=`, `from` equals the size, the length is 0 and the new value is simply
        // appended.
        text.replace(from, (end == std::string::npos ? text.size() : end) - from, kv.second);
    }
    return text;
}

// Decodes text from an exact-size heap buffer, so that any read past the
// size is caught; *after gets the buffer as decode() left it.
template <class M>
int decode_exact(M& m, const std::string& text, std::string* after = nullptr) {
    // The copy is writable because the in-place decoders overwrite separators in it, and it keeps
    // the caller's string intact for later comparison.
    std::unique_ptr<char[]> buf(new char[text.size() + 1]);
    // memcpy() rather than a string copy: some cases carry a NUL inside the text, and the bytes
    // behind it must arrive too.
    memcpy(buf.get(), text.data(), text.size());
    // The byte behind the size is no part of the text: never looked at.
    buf[text.size()] = '#';
    int r = m.decode(buf.get(), (int)text.size());
    // This catches a write as well: a decoder that put its terminator one byte past the size would
    // replace the "#".
    EXPECT_EQ(buf[text.size()], '#');
    // Assigned by size, so the NULs left by the cuts stay part of the string.
    if (after) after->assign(buf.get(), text.size());
    return r;
}

// A null buffer gives a text of its own, so a message without any buffer cannot pass for one whose
// data is empty.
std::string data_of(CFLCUDataTailRequest& m) {
    return m.getData() ? std::string(m.getData(), m.getDataLen()) : std::string("(null)");
}

// The "&" before the data pair: the count the in-place decoders cut at.
size_t pairs_before_data(const std::string& text) {
    // The text must contain `_data=`, because the loop below runs up to the position found. The
    // first match counts, so an "&" inside the data does not add to the result.
    size_t at = text.find("_data=");
    size_t n = 0;
    for (size_t i = 0; i < at; ++i) n += text[i] == '&';
    return n;
}

// Each case builds a fresh message, so nothing set in one case can show up in the text of another.
// The whole text is compared, which fixes the order of the pairs as well as their values.
TEST(InterrogationRecord, EncodedTexts) {
    // The 1023 characters do not fit once the key is added. `reason_memo=` takes 12 bytes, "&" and
    // the terminating NUL one each, which leaves 1024 - 14 = 1010 for the value, written below as
    // 1022 - 12.
    const std::string memo(1023, 'm');
    struct Case {
        const char* what;
        std::function<std::string()> run;
        std::string want;
        size_t pairsBeforeData;
    } cases[] = {
        {"new All",
         [] {
             All m;
             return encoded(m);
         },
         kAllNew, 37},
        {"new Ex",
         [] {
             Ex m;
             return encoded(m);
         },
         kExNew, 29},
        {"new Info",
         [] {
             Info m;
             return encoded(m);
         },
         kInfoNew, 17},
        {"new Part",
         [] {
             Part m;
             return encoded(m);
         },
         kPartNew, 10},
        {"All: -1 values, data holding \"&\" and \"=\" (ended by \"&\"), the tail pairs",
         [] {
             All m;
             strcpy(m.m_caseId, "C-1");
             // Signed fields are written as unsigned 32-bit numbers, so -1 becomes 4294967295 and
             // the -2 below becomes 4294967294.
             m.m_trialObjSex = -1;
             m.m_dbOperator = -2;
             m.m_trialEndTime = 4294967295u;
             m.m_secrecyLevel = -1;
             strcpy(m.m_caseAssistantId, "a1");
             strcpy(m.m_politicalstatus, "p s");
             // `_len=5` covers `a&b=c` with its separator. The "&" inside the data comes after
             // `_data=`, so the count of pairs before it stays 37.
             m.setData("a&b=c", 5);
             return encoded(m);
         },
         with(kAllNew, {{"m_caseId", "C-1"},
                        {"m_trialObjSex", "4294967295"},
                        {"m_dbOperator", "4294967294"},
                        {"m_trialEndTime", "4294967295"},
                        {"_len", "5"},
                        {"_data", "a&b=c"},
                        {"secrecyLevel", "4294967295"},
                        {"caseAssistantId", "a1"},
                        {"politicalstatus", "p s"}}),
         37},
        {"Ex: a 1023-character memo keeps its \"&\", losing the end of its value",
         [&memo] {
             Ex m;
             strcpy(m.reason_memo, memo.c_str());
             m.trial_word_id = -1;
             m.setData("x=y&z", 5);
             return encoded(m);
         },
         with(kExNew, {{"reason_memo", memo.substr(0, 1022 - 12)}, {"trial_word_id", "4294967295"}, {"_len", "5"}}) +
             "x=y&z",
         29},
        {"Info: data with a NUL travels up to it, \"_len\" tells the whole length",
         [] {
             Info m;
             m.m_InterroagionStatus = -1;
             strcpy(m.m_CDID, "cd");
             // The length is passed explicitly because the literal holds a NUL. The text ends in
             // `ab` while `_len` says 5, so a reader has to take the length from what arrived, as
             // the DecoderCases table checks.
             m.setData("ab\0cd", 5);
             return encoded(m);
         },
         with(kInfoNew, {{"m_InterroagionStatus", "4294967295"}, {"m_CDID", "cd"}, {"_len", "5"}}) + "ab", 17},
        {"Part: null data or length 0 give none",
         [] {
             Part m;
             m.setData("abc", 3);
             // A second call with length 0 drops the three bytes set before it instead of keeping
             // them, and getData() then returns null.
             m.setData("abc", 0);
             EXPECT_EQ(m.getData(), nullptr);
             strcpy(m.m_devId, "dev");
             m.m_roomID = -1;
             return encoded(m);
         },
         with(kPartNew, {{"m_devId", "dev"}, {"m_roomID", "4294967295"}}), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string got = c.run();
        EXPECT_EQ(got, c.want);
        // A second check on the text, independent of `want`: it fails if an expected text and the
        // number of pairs before the data are not changed together.
        EXPECT_EQ(pairs_before_data(got), c.pairsBeforeData);
    }
}

// Taking the array by reference lets the compiler supply its width, so the text is the longest the
// field can hold: N - 1 characters and a NUL. A pointer would not compile here.
template <size_t N>
void fill(char (&field)[N], char c) {
    memset(field, c, N - 1);
    field[N - 1] = 0;
}

// Every text at its full width, every number at its widest, and 20 KB of
// data holding "&" and "=": the texts pass the 4096 bytes the data length
// leaves them and still travel whole; each reads back whole.
TEST(InterrogationRecord, FullWidthTextsAndLongDataTravelWhole) {
    std::string data;
    // Ten bytes per round make 20000 in total, with a pair separator and a key separator in every
    // ten.
    for (int i = 0; i < 2000; ++i) data += "0123=5678&";

    All a;
    // The braces need elements of one type, and the address of an array carries its width. Fields
    // are therefore grouped by width, and changing the width of one stops its list from compiling
    // until it is moved.
    for (auto* f :
         {&a.m_caseUnderTaker, &a.m_caseDep, &a.m_caseDepCode, &a.m_caseReason, &a.m_caseReferPerson, &a.m_caseRemark,
          &a.m_caseRecordName, &a.m_trialObjName, &a.m_trialObjHomeAddr, &a.m_trialObjWorkUnits, &a.m_recordPerson,
          &a.m_caseAssistant, &a.m_caseCharge, &a.m_caseChargeCode, &a.m_CaseName, &a.m_caseAssistantId})
        fill(*f, 'a');
    for (auto* f : {&a.m_caseReasonCode, &a.m_trialObjID, &a.m_trialObjNation, &a.m_trialObjBirthday,
                    &a.m_trialObjTelephone, &a.m_devId})
        fill(*f, 'b');
    for (auto* f : {&a.m_caseId, &a.m_CDID, &a.m_RoomName, &a.m_HouseHold}) fill(*f, 'c');
    fill(a.m_politicalstatus, 'p');
    // Unsigned fields take their largest value directly. The signed ones below take -1, which is
    // written with the same ten digits.
    for (auto* n : {&a.m_trialSeq, &a.m_trialStartTime, &a.m_trialEndTime}) *n = 4294967295u;
    for (auto* n : {&a.m_trialObjSex, &a.m_roomID, &a.m_trialStatus, &a.m_trialPattern, &a.m_trialObjAge,
                    &a.m_trialType, &a.m_dbOperator, &a.m_channelNum, &a.m_secrecyLevel})
        *n = -1;
    a.setData("", 0);
    // 5571 counts a `_len` of ten digits. With no data it is the single digit 0, nine fewer, so
    // the text has 5562 bytes.
    EXPECT_EQ(encoded(a).size(), 5571u - 9) << "the longest text but a _len of one digit";
    // All cuts its data at the first "&": one without it comes back whole.
    std::string allData(20000, 'd');
    a.setData(allData.data(), (uint32)allData.size());
    std::string text = encoded(a);
    // `_len=20000` has five digits, five fewer than the widest, so the text has 5571 - 5 + 20000 =
    // 25566 bytes.
    ASSERT_EQ(text.size(), 5571u - 5 + allData.size());
    // The last pair takes 17 bytes for "&", key and "=" plus 63 for its value, 80 in all. It shows
    // that the pairs behind the long data are not cut off.
    EXPECT_EQ(text.substr(text.size() - 80), "&politicalstatus=" + std::string(63, 'p'));
    All ab;
    ASSERT_EQ(decode_exact(ab, text), 0);
    EXPECT_EQ(data_of(ab), allData);
    // Encoding the decoded message again compares every field at once, without a list of them.
    EXPECT_EQ(encoded(ab), text);

    Ex e;
    for (auto* f : {&e.case_code, &e.case_year, &e.court_name, &e.case_number, &e.case_type_code, &e.case_dep_code,
                    &e.resister_time, &e.main_judge, &e.case_reason_code, &e.case_accusation_code, &e.device_code})
        fill(*f, 'x');
    for (auto* f : {&e.case_type, &e.case_dep, &e.case_reason}) fill(*f, 'y');
    for (auto* f : {&e.master, &e.master_lawyer, &e.case_suspect, &e.suspect_lawyer}) fill(*f, 'z');
    fill(e.reason_memo, 'r');
    fill(e.case_memo, 'q');
    for (auto* n : {&e.trial_word_id, &e.trail_seq, &e.room_id, &e.trial_status, &e.trial_pattern, &e.trial_type})
        *n = -1;
    e.trial_start_time = e.trial_end_time = 4294967295u;
    // Each memo holds 1023 characters. After its key, `reason_memo` keeps 1010 and loses 13, while
    // `case_memo` keeps 1012 and loses 11, because its key is two characters shorter.
    EXPECT_EQ(encoded(e).size(), 4493u - 9 - 13 - 11)
        << "the longest text but a _len of one digit and the memo pairs cut to their 1024-byte line";
    e.setData(data.data(), (uint32)data.size());
    text = encoded(e);
    EXPECT_EQ(pairs_before_data(text), 29u) << "the cut memos keep their \"&\"";
    Ex eb;
    std::string after;
    ASSERT_EQ(decode_exact(eb, text, &after), 0);
    EXPECT_EQ(data_of(eb), data);
    EXPECT_EQ(std::string(eb.reason_memo), std::string(1010, 'r'));
    EXPECT_EQ(std::string(eb.case_memo), std::string(1012, 'q'));
    EXPECT_EQ(eb.trial_word_id, -1);
    EXPECT_EQ(eb.trial_end_time, 4294967295u);
    // The memos read back are already cut to what fits, so encoding them a second time shortens
    // nothing and the texts can be equal.
    EXPECT_EQ(encoded(eb), text) << "every field read back";
}

// decode() of each kind: one table, each case run on a new message whose
// _len is 77 (so a kept or replaced length shows).
TEST(InterrogationRecord, DecoderCases) {
    // 40 characters for a field that keeps 31, so the cut is visible in the result.
    const std::string long40(40, 'L');
    struct Case {
        const char* what;
        char kind;  // 'A' All (reads a copy), 'E' Ex, 'I' Info, 'P' Part (in place)
        std::string text;
        std::string data;   // the data afterwards (_len bytes)
        // Built with an explicit length because it holds NULs. The literals are split where a
        // digit follows "\0", since "\0" and "7" written together would be read as the single
        // octal escape "\07".
        std::string after;  // the caller's text afterwards (empty: unchanged)
        // Extra checks on the fields of one kind, or null when the data says enough. It receives
        // the base type, so the cast inside must name the same kind as `kind`.
        std::function<void(CFLCUDataTailRequest&)> more;
    } cases[] = {
        {"Part: data holding \"&\" and \"=\" comes back whole; NULs where the cut \"&\" and \"=\" stood", 'P',
         "m_devId=d&_len=7&_data=a&b=c=d", "a&b=c=d",
         std::string("m_devId\0d\0_len\0"
                     "7\0_data\0a&b=c=d",
                     30),
         [](CFLCUDataTailRequest& m) { EXPECT_STREQ(static_cast<Part&>(m).m_devId, "d"); }},
        {"Ex: the same", 'E', "trial_type=3&_len=3&_data=&=&", "&=&",
         std::string("trial_type\0"
                     "3\0_len\0"
                     "3\0_data\0&=&",
                     29),
         [](CFLCUDataTailRequest& m) { EXPECT_EQ(static_cast<Ex&>(m).trial_type, 3); }},
        {"Info: the same", 'I', "m_Id=4294967295&_len=2&_data=a&", "a&",
         std::string("m_Id\0"
                     "4294967295\0_len\0"
                     "2\0_data\0a&",
                     31),
         [](CFLCUDataTailRequest& m) { EXPECT_EQ(static_cast<Info&>(m).m_Id, 4294967295u); }},
        {"All: the data ends at its first \"&\", the rest reads as pairs", 'A',
         "m_devId=d&_len=9&_data=ab&m_devId=X&junk=1&c=d", "ab", "",
         [](CFLCUDataTailRequest& m) { EXPECT_STREQ(static_cast<All&>(m).m_devId, "X"); }},
        {"All: \"=\" inside the data", 'A', "_data=a=b", "a=b", "", nullptr},
        {"a NUL inside the size ends the text", 'P', std::string("_len=5&_data=ab\0cd", 18), "ab", "", nullptr},
        {"All: a NUL ends the text, pairs behind it are not read", 'A', std::string("_data=ab\0&m_devId=Z", 19), "ab",
         "", [](CFLCUDataTailRequest& m) { EXPECT_STREQ(static_cast<All&>(m).m_devId, ""); }},
        {"no \"_data\": an empty zeroed buffer, _len 0", 'P', "m_devId=d&_len=9", "", "",
         [](CFLCUDataTailRequest& m) {
             // A fatal failure here leaves the lambda alone; the loop over the cases goes on.
             ASSERT_NE(m.getData(), nullptr);
             // This reads beyond the data length of 0: indexes 0 to 16, seventeen bytes, must
             // exist and be zero.
             for (int i = 0; i <= 16; ++i) EXPECT_EQ(m.getData()[i], 0);
         }},
        {"All without \"_data\"", 'A', "_len=9", "", "", nullptr},
        {"\"_len\" above the data received", 'I', "_len=100&_data=abc", "abc", "", nullptr},
        {"keys trimmed, values kept with their blanks", 'P', " m_devId \t=  v &m_caseId =\tc\t&_data = x", " x", "",
         [](CFLCUDataTailRequest& m) {
             // The blank and the tab around the key are dropped, so the field is found, but the
             // blanks on both sides of the value belong to it.
             EXPECT_STREQ(static_cast<Part&>(m).m_devId, "  v ");
             EXPECT_STREQ(static_cast<Part&>(m).m_caseId, "\tc\t");
         }},
        {"All keeps the blanks of values too", 'A', " m_devId = v&_data= x ", " x ", "",
         [](CFLCUDataTailRequest& m) { EXPECT_STREQ(static_cast<All&>(m).m_devId, " v"); }},
        {"texts cut to their width less one, repeats overwrite, -1 reads back", 'P',
         "m_devId=" + long40 + "&m_roomID=1&m_roomID=4294967295&m_trialSeq=-1&bogus&=v&_data=z", "z", "",
         [&long40](CFLCUDataTailRequest& m) {
             Part& p = static_cast<Part&>(m);
             EXPECT_EQ(std::string(p.m_devId), long40.substr(0, 31));
             // The later of the two `m_roomID` pairs wins, and 4294967295 read into a signed field
             // gives -1. The unsigned `m_trialSeq` takes the reverse way, from the text -1 to
             // 4294967295.
             EXPECT_EQ(p.m_roomID, -1);
             EXPECT_EQ(p.m_trialSeq, 4294967295u);
         }},
        {"Part: the pair after the first ten is all the rest, whatever its key", 'P',
         "1=&2=&3=&4=&5=&6=&7=&8=&9=&10=&m_devId=a&b&_data=x", "", "",
         [](CFLCUDataTailRequest& m) { EXPECT_STREQ(static_cast<Part&>(m).m_devId, "a&b&_data=x"); }},
        {"a data pair that comes early still runs to the end", 'P', "_data=a&m_devId=b", "a&m_devId=b", "",
         [](CFLCUDataTailRequest& m) { EXPECT_STREQ(static_cast<Part&>(m).m_devId, ""); }},
        {"an empty pair makes the rest the last pair", 'P', "m_devId=a&&m_caseId=b", "", "",
         [](CFLCUDataTailRequest& m) { EXPECT_STREQ(static_cast<Part&>(m).m_caseId, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLCUDataTailRequest> m;
        switch (c.kind) {
            case 'A':
                m.reset(new All);
                break;
            case 'E':
                m.reset(new Ex);
                break;
            case 'I':
                m.reset(new Info);
                break;
            default:
                m.reset(new Part);
                break;
        }
        m->_len = 77;
        std::string after;
        int r = c.kind == 'A'   ? decode_exact(static_cast<All&>(*m), c.text, &after)
                : c.kind == 'E' ? decode_exact(static_cast<Ex&>(*m), c.text, &after)
                : c.kind == 'I' ? decode_exact(static_cast<Info&>(*m), c.text, &after)
                                : decode_exact(static_cast<Part&>(*m), c.text, &after);
        ASSERT_EQ(r, 0);
        EXPECT_EQ(data_of(*m), c.data);
        ASSERT_NE(m->getData(), nullptr);
        // The byte just behind the data must be a NUL that `_len` does not count, so the data can
        // also be read as a C string.
        EXPECT_EQ(m->getData()[m->getDataLen()], 0) << "terminated";
        if (c.kind == 'A')
            EXPECT_EQ(after, c.text) << "All reads a copy";
        else if (!c.after.empty())
            EXPECT_EQ(after, c.after);
        else
            for (size_t i = 0; i < after.size(); ++i) {
                // An in-place kind without an expected `after` may still have cut its text. A
                // changed byte is accepted if it was "&" or "=" and is now NUL.
                if (after[i] != c.text[i]) {
                    EXPECT_TRUE(after[i] == 0 && (c.text[i] == '&' || c.text[i] == '=')) << i;
                }
            }
        EXPECT_EQ(m->getEncodeBuf(), nullptr) << "the encode buffer is left alone";
        if (c.more) c.more(*m);
    }
}

// A refused decode changes nothing; the message's own buffers may be given
// back to decode() and setData().
TEST(InterrogationRecord, RefusalsAndOwnBuffers) {
    Part p;
    strcpy(p.m_devId, "keep");
    p.setData("old", 3);
    // Comparing this pointer later shows that a refused decode() kept the very buffer, not just
    // equal bytes.
    char* held = p.getData();
    // An array, not a pointer to a literal, because decode() takes writable text.
    char text[] = "m_devId=new&_data=x";
    EXPECT_EQ(p.decode(nullptr, 5), -1);
    EXPECT_EQ(p.decode(text, 0), -1);
    EXPECT_EQ(p.decode(text, -1), -1);
    All a;
    a.setData("old", 3);
    EXPECT_EQ(a.decode(text, 0), -1);
    EXPECT_EQ(a.decode(nullptr, 3), -1);
    EXPECT_EQ(data_of(a), "old");
    EXPECT_STREQ(text, "m_devId=new&_data=x") << "nothing cut";
    EXPECT_STREQ(p.m_devId, "keep");
    EXPECT_EQ(p.getData(), held);
    EXPECT_EQ(data_of(p), "old");

    // Own data back to setData(), own encode buffer back to decode().
    p.setData(p.getData() + 1, 2);
    EXPECT_EQ(data_of(p), "ld");
    ASSERT_EQ(p.encode(), 0);
    // Copied out first, because decoding in place puts NULs into the encode buffer and the
    // original text is needed again at the end.
    std::string first(p.getEncodeBuf(), (size_t)p.getEncodeLen());
    Part q;
    ASSERT_EQ(decode_exact(q, first), 0);
    ASSERT_EQ(p.decode(p.getEncodeBuf(), p.getEncodeLen()), 0) << "in place over its own encode buffer";
    EXPECT_EQ(data_of(p), "ld");
    EXPECT_STREQ(p.m_devId, "keep");
    a.setData("m_devId=z&_data=w", 17);
    // The text being read is the data that this decode replaces with `w`, so the old buffer must
    // last until the pairs have been taken from it.
    ASSERT_EQ(a.decode(a.getData(), (int)a.getDataLen()), 0) << "All over its own data";
    EXPECT_STREQ(a.m_devId, "z");
    EXPECT_EQ(data_of(a), "w");
    ASSERT_EQ(a.encode(), 0);
    ASSERT_EQ(a.decode(a.getEncodeBuf(), a.getEncodeLen()), 0);
    EXPECT_EQ(data_of(a), "w");
    EXPECT_EQ(q.encode(), 0);
    EXPECT_EQ(std::string(q.getEncodeBuf(), (size_t)q.getEncodeLen()), first);
}

// A text that would pass 64 MiB is not built; the encoded text held
// stays as it was.
TEST(InterrogationRecord, EncodeRefusesPastTheCap) {
    // One byte more than 64 MiB, so the data alone passes the cap whatever the other pairs add.
    std::string huge((size_t)64 * 1024 * 1024 + 1, 'h');
    auto check = [&huge](auto& m) {
        m.setData("small", 5);
        ASSERT_EQ(m.encode(), 0);
        char* held = m.getEncodeBuf();
        // The bytes are copied because the pointer is expected to stay the same; comparing the
        // buffer with itself would prove nothing.
        std::string before(held, (size_t)m.getEncodeLen());
        m.setData(huge.data(), (uint32)huge.size());
        EXPECT_EQ(m.encode(), -1);
        EXPECT_EQ(m.getEncodeBuf(), held);
        EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), before);
        // Lets go of the huge data, since the first message still exists while the second kind is
        // checked.
        m.setData("", 0);
    };
    All a;
    check(a);
    Part p;
    check(p);
}

// The frame: serialize() writes the head as the sender set it, deserialize()
// reads the head only.
TEST(InterrogationRecord, FrameHeadOnly) {
    Ex m;
    strcpy(m.case_code, "c");
    m.setData("d", 1);
    ASSERT_EQ(m.encode(), 0);
    // What the message layer does before it calls serialize().
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    m.contentType = 5;
    m.contentLength = m.getEncodeLen();
    strcpy(m.url, "http://h:1/saveInterrogationEx");
    ASSERT_EQ(m.serialize(), 0);
    std::string head(m.getString(), (size_t)m.getLength());
    EXPECT_EQ(head.substr(0, head.find("\r\n")), "POST http://h:1/saveInterrogationEx HTTP/1.1");
    // The line end is part of the search, so a longer number that merely starts with the same
    // digits does not match.
    EXPECT_NE(head.find("Content-Length: " + std::to_string(m.getEncodeLen()) + "\r\n"), std::string::npos);

    // A new message has no url: the request line carries an empty one.
    Part p;
    std::string f = serialized(p);
    EXPECT_EQ(f, "POST  HTTP/1.1\r\nContent-Length: 0\r\n" + asynch("CU_PartInterrogationInfo") + "\r\n");
    strcpy(p.url, "http://h:1/x\r\nX: y");
    EXPECT_EQ(p.serialize(), -1) << "a url that would break the request line";

    // Reading: the head alone, the body left to decode().
    std::string big = request_frame("http://h:1/CU_PartInterrogationInfo", "application/octet-stream",
                                    asynch("CU_PartInterrogationInfo"), "");
    // 17 is the length of `Content-Length: 0`. The frame now announces 9000 bytes of body and
    // carries none.
    big.replace(big.find("Content-Length: 0"), 17, "Content-Length: 9000");
    Part r;
    EXPECT_EQ(r.deserialize(&big[0], (int)big.size()), (int)big.size()) << "a large body follows";
    std::string small = request_frame("http://h:1/CU_PartInterrogationInfo", "application/octet-stream",
                                      asynch("CU_PartInterrogationInfo"), "m_devId=x&_data=y");
    EXPECT_EQ(r.deserialize(&small[0], (int)small.size()), (int)small.size());
    EXPECT_STREQ(r.m_devId, "") << "deserialize() fills no field";
    std::string cut = small.substr(0, small.size() - 3);
    // Three bytes of a small body are missing and the result is -2, distinct from the -1 for an
    // unreadable head. The announced 9000 bytes above could be absent without an error.
    EXPECT_EQ(r.deserialize(&cut[0], (int)cut.size()), -2);
    std::string junk = "garbage\r\n\r\n";
    EXPECT_EQ(r.deserialize(&junk[0], (int)junk.size()), -1);
}

// The four answers: the salt in a TinyXML body, "useless" required.
TEST(InterrogationRecord, SaltAnswers) {
    // The answers, `codes` and `names` are matched by index, so an entry added to one must be
    // added at the same place in the others.
    std::vector<std::unique_ptr<CFLMessageResponse>> answers;
    answers.emplace_back(new CFLCUSaveAllInterrogationInfoResponse);
    answers.emplace_back(new CFLCUSaveAllInterrogationInfoResponseEx);
    answers.emplace_back(new CFLCUSaveInterrogationInfoResponse);
    answers.emplace_back(new CFLCUSavePartInterrogationInfoResponse);
    const uint32 codes[] = {2092, 2236, 2007, 2093};
    const char* const names[] = {"CU_AllInterrogationInfo", "saveInterrogationEx", "interrogationInfo",
                                 "CU_PartInterrogationInfo"};
    for (size_t i = 0; i < answers.size(); ++i) {
        CFLMessageResponse& a = *answers[i];
        EXPECT_EQ(a._operation, codes[i]);
        const char* name = names[i];
        SCOPED_TRACE(name);
        strcpy(a._salt, "s1");
        std::string body = xml_body("  <useless>s1</useless>\n");
        EXPECT_EQ(serialized(a), response_frame("text/xml", asynch(name), body));

        auto read = [&a, name](const std::string& b) {
            // Each call builds its own frame, because deserialize() takes a writable buffer. The
            // same answer object is used throughout, so the salt carries over from one read to the
            // next.
            std::string f = response_frame("text/xml", asynch(name), b);
            return a.deserialize(&f[0], (int)f.size());
        };
        EXPECT_GT(read(xml_body("  <useless>abcd</useless>\n")), 0);
        // Of four characters three are kept.
        EXPECT_STREQ(a._salt, "abc");
        EXPECT_GT(read(xml_body("  <useless />\n")), 0);
        EXPECT_STREQ(a._salt, "abc") << "an empty salt keeps the old one";
        // A missing element is refused, while the empty one above was accepted. Neither this
        // refusal nor that of the unclosed body below touches the salt.
        EXPECT_EQ(read(xml_body("  <other>1</other>\n")), -1);
        EXPECT_EQ(read("<body>"), -1);
        EXPECT_STREQ(a._salt, "abc");
    }
}

}  // namespace
