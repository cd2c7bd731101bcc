// The record-status messages that the function server ("getRecordStatus",
// "funGetRecordStatusPlus") and the client unit ("cuGetRecordStatus",
// "cuGetRecordStatusPlus") both carry: one definition each, which the
// classes of both units call; the classes, their members and their exported
// symbols stay each unit's own.
//
// What both units' twins do (stated here once; the class headers keep their
// wire tables and say only what differs):
//
//   days answers   the four status answers: a TinyXML body, content type 1,
//                  with one optional element "day" (the days' status text);
//                  a missing "day", or one without text, leaves _days.
//   status plus    the request travels as the head alone (content type 1,
//   requests       no URL of its own: url as the sender left it;
//                  Content-Length announcing the attached large body) and
//                  reads the head in the large-2 shape and no body. The
//                  document is built by encode() and read by decode():
//
//     <Record type=".." day=".." count="n">
//       <list camaraID=".."/> ... one per camera, in list order
//     </Record>
//
//                  encode() builds it from _type, _date and _camaraIDList
//                  ("count" the ids written) into a new _encodebuf (the
//                  text and a NUL; _encodelen the text's length); on
//                  failure -1 with _encodebuf and _encodelen as they were.
//                  The host attaches _encodebuf (_encodelen bytes) as the
//                  large body before it sends the request; a receiver gives
//                  the inline or the large body to decode(buf, len), which
//                  reads up to len bytes (an earlier NUL ends the text) into
//                  _type, _date (at most 9 characters) and the end of
//                  _camaraIDList (each id at most 63 characters; the list is
//                  not emptied first and "count" is not read). decode()
//                  gives 0, or -1 for a null buf, a negative len or one
//                  above 64 MiB, a text that does not parse (an empty one
//                  too) or has no "Record", or once the ids read would pass
//                  64 MiB: what was read before stays.
//
// A days answer M has the member _days (char[N]); a status plus request M
// has the members _type (int32), _date (char[N]), _camaraIDList (a list of
// std::string), _encodebuf and _encodelen.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_TWINRECORDSTATUS_H
#define CFL_TWINRECORDSTATUS_H

#include <string.h>

#include <string>

#include "../codec/CFL_CtcCodec.h"
#include "../codec/CFL_Fields.h"
#include "../codec/CFL_FrameCodec.h"
#include "../codec/CFL_TinyXmlCodec.h"
namespace cfl {
namespace record_status {

// The days answer: "day" optional on reading; one without text leaves the
// member.
struct DayElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("day", &M::_days, Presence::Optional);
    }
};

// A days answer of operation op: "day" empty.
template <class M>
void initDays(M& m, uint32_t op) {
    clearFields<DayElements>(m);
    m._operation = op;
}

// 0, or -1 (no frame) when the document does not fit the inline body.
template <class M>
int writeDays(M& m) {
    TinyXmlWriter w(m);
    return writeElements<DayElements>(w, m);
}

// The bytes used; -1 for a frame that does not parse, a short body, a
// document that does not parse (after an "Error in" line on standard
// output) or no "body".
template <class M>
int readDays(M& m, char* data, int len) {
    TinyXmlReader r(m);
    return readElements<DayElements>(r, m).read(data, len);
}

// A status plus request of operation op: nothing set, no document held,
// method POST.
template <class M>
void initPlus(M& m, uint32_t op) {
    m._type = 0;
    memset(m._date, 0, sizeof m._date);
    m._camaraIDList.clear();
    m._encodebuf = nullptr;
    m._encodelen = 0;
    m._operation = op;
    m.method = HTTP_METHOD_POST;
}

// Frees the document (for a destructor); none is held afterwards.
template <class M>
void freePlus(M& m) {
    delete[] m._encodebuf;
    m._encodebuf = nullptr;
    m._encodelen = 0;
}

// The head alone, content type 1, no URL of its own.
template <class M>
int writePlusHead(M& m) {
    return writeHead(m, UrlKind::None, 1);
}

// The head in the large-2 shape, no body.
template <class M>
int readPlusHead(M& m, char* data, int len) {
    return readHead(m, data, len, Shape::Large2);
}

// Camera ids are read back at most 63 characters long; they are written
// whole.
const size_t kCameraIdWidth = 64;

inline const CtcList<std::string>& cameras() {
    static const CtcRow<std::string> rows[] = {
        CtcRow<std::string>(
            "camaraID", [](CTCXml& d, const std::string& id) { d.set_string_attr("camaraID", id.c_str()); },
            [](CTCXml& d, std::string& id) { id = d.get_string_attr("camaraID").substr(0, kCameraIdWidth - 1); }),
    };
    static const CtcList<std::string> list("list", rows);
    return list;
}

// The attributes of "Record" that are read back ("count", written after
// them, is not: the "list" elements decide).
template <class M>
const CtcRow<M> (&recordRows())[2] {
    static const CtcRow<M> rows[] = {
        ctcAttr("type", &M::_type),
        ctcAttr("day", &M::_date),
    };
    return rows;
}

// Builds the document into a new _encodebuf (text and NUL; _encodelen the
// text's length). 0, or -1 with _encodebuf and _encodelen as they were.
template <class M>
int encode(M& m) {
    return ctcEncode(m._encodebuf, m._encodelen, [&m](CTCXml& doc) {
        return ctcNew(doc, "Record", [&m](CTCXml& d) {
            ctcWriteRows(d, m, recordRows<M>());
            d.set_int32_attr("count", (int32_t)m._camaraIDList.size());
            cameras().write(d, m._camaraIDList);
            return 0;
        });
    });
}

// Reads a document of len bytes at buf (an earlier NUL ends it) into _type,
// _date and the end of _camaraIDList (not emptied first). 0; -1 for a null
// buf, a negative len or one above 64 MiB, a text that does not parse (an
// empty one too) or has no "Record", or once the ids would pass 64 MiB:
// what was read before stays.
template <class M>
int decode(M& m, const char* buf, int len) {
    return ctcLoad(buf, len, [&m](CTCXml& doc) {
        return ctcLevel(doc, "Record", Presence::Required, [&m](CTCXml& d) {
            ctcReadRows(d, m, recordRows<M>());
            return cameras().read(d, m._camaraIDList);
        });
    });
}

}  // namespace record_status
}  // namespace cfl

#endif
