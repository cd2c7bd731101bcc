// Feeds arbitrary texts to the pugixml document decoders.
//
// The first byte picks the decoder, the rest is the document, passed by its
// length in a buffer of exactly that size so that any read past it is
// caught. A document that decodes is encoded again; what that text decodes
// to must encode and decode to the same records (one round is allowed to
// normalise texts the printer does not keep as they are).
//
// Each decoder is one entry of kDecoders; a class with a document of its own
// joins by adding an entry that decodes, encodes and compares its records.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "decoder_table.h"
#include "protocol/CFL_CU/CFL_CU_DynRelChn.h"
#include "protocol/CFL_CU/CFL_CU_GetMenuRight.h"
#include "protocol/CFL_CU/CFL_CU_TVWallConfig.h"
#include "protocol/CFL_PugiCodec.h"

namespace xml = qrn::pugi;

namespace {

enum class Kind : int { A = 1 };

struct Entry {
    int32_t id;
    uint32_t size;
    int64_t when;
    Kind kind;
    std::string url;
    char name[6];
};

bool operator==(const Entry& a, const Entry& b) {
    return a.id == b.id && a.size == b.size && a.when == b.when && a.kind == b.kind && a.url == b.url &&
           strcmp(a.name, b.name) == 0;
}

const cfl::PugiAttr<Entry> kRows[] = {
    {"id", &Entry::id},     {"size", &Entry::size}, {"when", &Entry::when},
    {"kind", &Entry::kind}, {"url", &Entry::url},   {"name", &Entry::name},
};

// Decodes root "List" with the given list, encodes, decodes, compares.
bool roundTrip(const char* text, int len, const cfl::PugiList<Entry>& list) {
    std::vector<Entry> first;
    {
        xml::xml_document doc;
        if (!cfl::loadDocument(doc, text, len)) return true;
        if (list.read(doc.child("List"), first) != 0) return true;
    }
    auto encode = [&](const std::vector<Entry>& in, std::string& out) {
        xml::xml_document doc;
        return cfl::addDeclaration(doc, "UTF-8") && list.write(doc.append_child("List"), in) &&
               cfl::printText(doc, out) >= 0;
    };
    auto decode = [&](const std::string& in, std::vector<Entry>& out) {
        xml::xml_document doc;
        return cfl::loadDocument(doc, in.data(), (int)in.size()) && list.read(doc.child("List"), out) == 0;
    };
    std::string t1, t2;
    std::vector<Entry> second, third;
    if (!encode(first, t1) || !decode(t1, second) || second.size() != first.size()) return false;
    if (!encode(second, t2) || !decode(t2, third)) return false;
    return second == third;
}

const cfl::PugiList<Entry> kNamed("Entry", kRows);

bool namedList(const char* text, int len) { return roundTrip(text, len, kNamed); }

// Every node after the first "Entry" is a record: the re-encoded list holds
// only "Entry" elements, so only the count and the fixpoint are checked.
bool anySibling(const char* text, int len) {
    const cfl::PugiList<Entry> any = cfl::PugiList<Entry>("Entry", kRows).siblings(cfl::Siblings::Any);
    return roundTrip(text, len, any);
}

// The related-cameras answer: decode, encode, decode into a fresh message;
// the ids must survive a second round unchanged.
bool relatedCameras(const char* text, int len) {
    CFLCUGetDynRelChnResponse first;
    if (first.decode(text, len) != 0) return true;
    CFLCUGetDynRelChnResponse second, third;
    if (first.encode() != 0 || second.decode(first.getEncodeBuf(), first.getEncodeLen()) != 0) return false;
    if (second._infoVec.size() != first._infoVec.size()) return false;
    if (second.encode() != 0 || third.decode(second.getEncodeBuf(), second.getEncodeLen()) != 0) return false;
    return third._infoVec == second._infoVec;
}

// The text menu rights: decode (within the length, whatever the root),
// encode, decode into a fresh message; the rights must survive a second
// round unchanged.
bool menuRights(const char* text, int len) {
    CFLCUGetMenuRightExResponse first;
    // decode() only reads the text it is given.
    if (first.decode(const_cast<char*>(text), len) != 0) return false;
    CFLCUGetMenuRightExResponse second, third;
    if (first.encode() != 0 || second.decode(first.getEncodeBuf(), first.getEncodeLen()) != 0) return false;
    if (second.m_rights.size() != first.m_rights.size()) return false;
    if (second.encode() != 0 || third.decode(second.getEncodeBuf(), second.getEncodeLen()) != 0) return false;
    return third.m_rights == second.m_rights;
}

// The TV wall list: written through the document class, read with pugixml.
// What a peer's document decodes to must encode; a second round must give
// the same walls as the first re-read (texts the printer normalises may
// change once).
bool sameWalls(const CFLCuGetTVWallListResponse::TVWallList& a, const CFLCuGetTVWallListResponse::TVWallList& b) {
    if (a.size() != b.size()) return false;
    auto j = b.begin();
    for (const auto& w : a) {
        const auto& v = *j++;
        if (w.dbid != v.dbid || strcmp(w.name, v.name) != 0 || strcmp(w.orgCode, v.orgCode) != 0 ||
            w.stat != v.stat || w.right != v.right || w.version != v.version)
            return false;
    }
    return true;
}

bool tvWallList(const char* text, int len) {
    CFLCuGetTVWallListResponse first;
    // decode() only reads the text it is given.
    int r = first.decode(const_cast<char*>(text), len);
    if (len < 1) return r == -1 && first._tvwallList.empty();
    if (r != 0) return true;
    CFLCuGetTVWallListResponse second, third;
    if (first.encode() != 0 || second.decode(first._encodebuf, first._encodelen) != 0) return false;
    if (second._tvwallList.size() != first._tvwallList.size()) return false;
    if (second.encode() != 0 || third.decode(second._encodebuf, second._encodelen) != 0) return false;
    return sameWalls(second._tvwallList, third._tvwallList);
}

FuzzDecoder const kDecoders[] = {namedList, anySibling, relatedCameras, menuRights, tvWallList};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return runPickedDecoder(data, size, kDecoders); }
