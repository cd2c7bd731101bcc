/*
 * Converts between the PTSLIST XML text and Pts_Info records by way of a TinyXML tree. Reading
 * turns each entry's attributes into a heap record, gathers the records in a local map and then
 * hands them to the caller's map. Writing builds the tree, prints it to a TinyXML buffer and
 * copies the text out once its size is known to fit. Zero and empty fields are left out on writing
 * and come back as defaults on reading.
 */
#include "VoziParser/PraserPtsList.h"

#include <stdio.h>
#include <string.h>

#include <new>
#include <string>

#include <tinyxml.h>
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "DStr.h"

namespace {

const int kMaxDocument = 8192;

void set_defaults(Pts_Info& info) {
    memset(&info, 0, sizeof info);
    info._connId = -1;
}

// Reads one entry element into info.
void read_entry(const TiXmlElement* e, Pts_Info& info) {
    set_defaults(info);
    for (const TiXmlAttribute* a = e->FirstAttribute(); a != nullptr; a = a->Next()) {
        const char* name = a->Name();
        const char* v = a->Value();
        if (strcmp(name, "id") == 0)
            info._id = (uint32)qrn::DStr::atoi(v);
        else if (strcmp(name, "name") == 0)
            qrn::DStr::strncpy(info._name, v, sizeof info._name);
        else if (strcmp(name, "ip") == 0)
            qrn::DStr::strncpy(info._ip, v, sizeof info._ip);
        else if (strcmp(name, "serverId") == 0)
            info._serverId = qrn::DStr::atoi(v);
        else if (strcmp(name, "type") == 0)
            info._type = qrn::DStr::atoi(v);
        else if (strcmp(name, "bandWidth") == 0)
            info._bandWidth = qrn::DStr::atoi(v);
        else if (strcmp(name, "ipy") == 0)
            qrn::DStr::strncpy(info._ipy, v, sizeof info._ipy);
        else if (strcmp(name, "port") == 0)
            info._port = qrn::DStr::atoi(v);
        else if (strcmp(name, "coding") == 0)
            qrn::DStr::strncpy(info._coding, v, sizeof info._coding);
        else if (strcmp(name, "picPort") == 0)
            info.picPort = qrn::DStr::atoi(v);
        else if (strcmp(name, "picPorty") == 0)
            info.picPorty = qrn::DStr::atoi(v);
    }
}

// Puts info into map under its id; a record already there is deleted.
void put(PtsMap& map, Pts_Info* info) {
    // An entry without an id has key 0, so of several such entries the last one wins, as with any
    // repeated id.
    PtsMap::iterator it = map.find(info->_id);
    if (it == map.end()) {
        map.insert(PtsMap::value_type(info->_id, info));
        return;
    }
    delete it->second;
    it->second = info;
}

void clear(PtsMap& map) {
    for (PtsMap::value_type& e : map) delete e.second;
    map.clear();
}

// N is deduced from the array, and strnlen stops there, so a 64-byte _ip with no NUL yields 64
// characters instead of reading on into the next field.
template <size_t N>
std::string field_text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

}  // namespace

CPraserPtsList::~CPraserPtsList() {}

int CPraserPtsList::fromStream(const char* data, int len, PtsMap& mapPts) {
    if (data == nullptr || len < 1) return -1;
    // Entries gather here first, so running out of memory partway through the loop leaves mapPts
    // as it was.
    PtsMap read;
    try {
        TiXmlDocument doc;
        if (!cfl::parseTinyXml(doc, data, len)) {
            printf("Error in %s:%s\n", doc.Value(), doc.ErrorDesc());
            return -1;
        }
        const TiXmlElement* root = doc.FirstChildElement("PTSLIST");
        if (root == nullptr) {
            printf("the body is null!\n");
            return -1;
        }
        for (const TiXmlElement* e = root->FirstChildElement("pts"); e != nullptr; e = e->NextSiblingElement()) {
            Pts_Info* info = new Pts_Info;
            read_entry(e, *info);
            put(read, info);
        }
    } catch (const std::bad_alloc&) {
        // The map holds raw pointers and would not free the records itself.
        clear(read);
        return -1;
    }
    // The pointers change hands here; read is then destroyed without deleting the records.
    for (PtsMap::value_type& e : read) put(mapPts, e.second);
    return 0;
}

int CPraserPtsList::toStream(PtsMap& mapPts, char* buf, int& len) {
    if (mapPts.empty() || buf == nullptr) return -1;
    try {
        TiXmlDocument doc;
        doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
        TiXmlElement* root = new TiXmlElement("PTSLIST");
        // The document takes ownership of linked nodes and frees them with itself.
        doc.LinkEndChild(root);
        for (PtsMap::value_type& e : mapPts) PacketXmlPtsList(root, e.second);

        TiXmlPrinter printer;
        printer.SetIndent("  ");
        printer.SetLineBreak("\n");
        if (!doc.Accept(&printer)) return -1;
        size_t n = printer.Size();
        // A text of 8191 bytes plus its NUL just fills the buffer; one of 8192 is refused before
        // buf or len is touched.
        if (n >= (size_t)kMaxDocument) return -1;
        memcpy(buf, printer.CStr(), n);
        buf[n] = 0;
        len = (int)n;
        return 0;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int CPraserPtsList::PacketXmlPtsList(TiXmlElement* nodeParent, Pts_Info* pPtsInfo) {
    if (nodeParent == nullptr || pPtsInfo == nullptr) return -1;
    const Pts_Info& p = *pPtsInfo;
    TiXmlElement* e = new TiXmlElement("pts");
    if (p._id != 0) {
        // The id goes through text because the integer overload takes a signed int, which would
        // print 4294967295 as -1.
        char id[16];
        snprintf(id, sizeof id, "%u", p._id);
        e->SetAttribute("id", id);
    }
    if (p._name[0]) e->SetAttribute("name", field_text(p._name).c_str());
    if (p._ip[0]) e->SetAttribute("ip", field_text(p._ip).c_str());
    if (p._serverId != 0) e->SetAttribute("serverId", p._serverId);
    if (p._type != 0) e->SetAttribute("type", p._type);
    if (p._bandWidth != 0) e->SetAttribute("bandWidth", p._bandWidth);
    if (p._ipy[0]) e->SetAttribute("ipy", field_text(p._ipy).c_str());
    if (p._port != 0) e->SetAttribute("port", p._port);
    if (p._coding[0]) e->SetAttribute("coding", field_text(p._coding).c_str());
    if (p.picPort != 0) e->SetAttribute("picPort", p.picPort);
    if (p.picPorty != 0) e->SetAttribute("picPorty", p.picPorty);
    // From here on nodeParent owns the element.
    nodeParent->LinkEndChild(e);
    return 0;
}
