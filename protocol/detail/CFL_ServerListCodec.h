// Server-list documents: the servers of one kind with their listening
// addresses, as the platform's servers answer a client that asks for them.
//
//     <DMSList>
//       <DMS Id="7" TcpListenInfo="10.0.0.1:9000|[fe80::1]:9001" OrgCode="001"/>
//       <DMS Id="8" TcpListenInfo="10.0.0.2:9000"/>
//     </DMSList>
//
// The list element is the kind's name followed by "List" and stands at the
// top of the document; each server is an element named after the kind. One
// walk reads them, through the platform's document class (CTCXml) or through
// pugixml, and hands every server element to a callback in document order;
// addServer() files one into a map of server id to its address records:
//
//     return cfl::readServerList(*this, xml, len, "DMS", cfl::ServerListDoc::Ctc,
//                                [this](const cfl::ListedServer& s, cfl::RecordBudget& b) {
//                                    return cfl::addServer(*this, _serverMap, s, b);
//                                });
//
// Nothing here throws. These helpers are for the library's message sources;
// they are not part of the exported interface.
#ifndef CFL_SERVERLISTCODEC_H
#define CFL_SERVERLISTCODEC_H

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <new>
#include <string>
#include "../codec/CFL_CodecCommon.h"
#include "../codec/CFL_PugiCodec.h"

class CFLMessage;

namespace cfl {

// One server element as the walk hands it over: its "Id" (empty when
// absent), its "TcpListenInfo" text as it stands (empty when absent) and its
// "OrgCode", when it has one.
struct ListedServer {
    std::string id;
    std::string listenInfo;
    bool hasOrgCode = false;
    std::string orgCode;
};

// How the document is read, and what a document that cannot be read gives:
//   Ctc:  CTCXml; a text it cannot load (an empty one too, or anything it
//         throws) gives -1;
//   Pugi: pugixml with the default options; a text that does not parse
//         (an empty one too) reads as a document without the list (-2).
enum class ServerListDoc { Ctc, Pugi };

// Reads the list of servers named name (list element name + "List") from
// the text at xml, which ends at its first NUL or after len bytes. Calls
// fn(server, budget) for every server element in document order; budget
// is the one cap (kMaxPeerAllocation) of what this call may add, shared by
// all its servers. Results:
//    0  every server element read;
//   -1  null xml, negative len or one above kMaxPeerAllocation (nothing
//       read); a CTCXml failure (Ctc); out of memory;
//   -2  no list element, or one without a first server element;
//   or the negative result of fn, which stops the walk there.
// What fn stored for the servers before a failure stays.
int readServerList(const char* xml, int len, const char* name, ServerListDoc doc,
                   const std::function<int(const ListedServer& server, RecordBudget& budget)>& fn);

// Calls fn(host, port) for each "|"-separated entry of a "TcpListenInfo"
// text, cut by CFLMessage::parseMutiAddr (an IPv6 host in brackets), that
// has a host and a port other than 0; other entries are skipped. A negative
// result of fn stops there and is returned; 0 otherwise.
int eachListenAddress(CFLMessage& msg, const std::string& listenInfo,
                      const std::function<int(const std::string& host, int port)>& fn);

// Files one server into a map of server id to a list of address records
// (a record with ip, a char array, and an int port): the id gets an empty
// list when the map has none for it (an id listed again keeps its entry and
// collects the new addresses behind the old ones), then every usable
// address is appended, its host cut to the record's width. 0; -1 once the
// budget is spent or memory runs out (what was filed stays).
template <class Map>
int addServer(CFLMessage& msg, Map& servers, const ListedServer& s, RecordBudget& budget) {
    typedef typename Map::mapped_type List;
    typedef typename List::value_type Addr;
    try {
        typename Map::iterator it = servers.find(s.id);
        if (it == servers.end()) {
            if (!budget.take(sizeof(typename Map::value_type) + s.id.size())) return -1;
            it = servers.insert(typename Map::value_type(s.id, List())).first;
        }
        List& list = it->second;
        return eachListenAddress(msg, s.listenInfo, [&list, &budget](const std::string& host, int port) {
            Addr a = Addr();
            copyText(a.ip, host.c_str(), (int)host.size());
            a.port = port;
            return appendRecord(list, a, budget) ? 0 : -1;
        });
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

}  // namespace cfl

#endif
