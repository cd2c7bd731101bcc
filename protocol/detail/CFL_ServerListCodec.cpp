/*
 * Walks the server elements of one kind, copies each into a ListedServer for a callback, and
 * splits a server's address text into host and port pairs. readServerList checks its arguments,
 * then picks one of two walks that differ in parser but treat the callback alike: a negative
 * result ends the walk and is returned. Each walk holds one RecordBudget, so its servers draw on a
 * common cap.
 */
#include "protocol/detail/CFL_ServerListCodec.h"

#include <string.h>

#include "CTCXml.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/CFL_Message.h"

namespace cfl {

namespace {

namespace xml = qrn::pugi;

typedef std::function<int(const ListedServer&, RecordBudget&)> ServerFn;

int walkCtc(const char* text, int len, const std::string& list, const char* name, const ServerFn& fn) {
    return ctcLoad(text, len, [&](CTCXml& doc) {
        if (!doc.hasChild(list.c_str())) return -2;
        doc.enter(list.c_str());
        if (!doc.hasChild(name)) {
            // Every enter() is paired with a leave(), here too, before the early return.
            doc.leave();
            return -2;
        }
        doc.enter(name);
        RecordBudget budget;
        int r = 0;
        do {
            ListedServer s;
            s.id = doc.get_string_attr("Id");
            s.listenInfo = doc.get_string_attr("TcpListenInfo");
            s.hasOrgCode = doc.hasAttr("OrgCode");
            if (s.hasOrgCode) s.orgCode = doc.get_string_attr("OrgCode");
            r = fn(s, budget);
        } while (r >= 0 && doc.next(name));
        doc.leave();
        doc.leave();
        // A positive callback result counts as success and becomes 0.
        return r < 0 ? r : 0;
    });
}

int walkPugi(const char* text, int len, const std::string& list, const char* name, const ServerFn& fn) {
    xml::xml_document doc;
    if (!loadDocument(doc, text, len)) return -2;
    // child() on a null node gives a null node, so the one test below covers a missing list and a
    // list without servers.
    xml::xml_node e = doc.child(list.c_str()).child(name);
    if (!e) return -2;
    RecordBudget budget;
    for (; e; e = e.next_sibling(name)) {
        ListedServer s;
        s.id = e.attribute("Id").as_string("");
        s.listenInfo = e.attribute("TcpListenInfo").as_string("");
        xml::xml_attribute code = e.attribute("OrgCode");
        s.hasOrgCode = (bool)code;
        if (s.hasOrgCode) s.orgCode = code.as_string("");
        int r = fn(s, budget);
        if (r < 0) return r;
    }
    return 0;
}

}  // namespace

int readServerList(const char* xml, int len, const char* name, ServerListDoc doc, const ServerFn& fn) {
    if (xml == nullptr || name == nullptr || len < 0 || len > kMaxPeerAllocation) return -1;
    try {
        // Built inside the try because the allocation can throw; "DMS" gives "DMSList".
        std::string list = std::string(name) + "List";
        if (doc == ServerListDoc::Ctc) return walkCtc(xml, len, list, name, fn);
        return walkPugi(xml, len, list, name, fn);
    } catch (...) {
        return -1;
    }
}

int eachListenAddress(CFLMessage& msg, const std::string& listenInfo,
                      const std::function<int(const std::string& host, int port)>& fn) {
    // Each entry is handed to parseMutiAddr on its own, which reads it as
    // the first entry of the rest: the same addresses as calling it on the
    // shrinking rest, without copying the rest once per entry.
    size_t from = 0;
    for (;;) {
        size_t bar = listenInfo.find('|', from);
        std::string entry = listenInfo.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        std::string host;
        int port = 0;
        msg.parseMutiAddr(entry, host, port);
        if (!host.empty() && port != 0) {
            int r = fn(host, port);
            if (r < 0) return r;
        }
        if (bar == std::string::npos) return 0;
        from = bar + 1;
    }
}

}  // namespace cfl
