// Record status of the function server and the client unit: the answer
// that carries the days ("day", a TinyXML body), shared by the four status
// answers, and the document of many cameras, which the two "status plus"
// requests carry as their large body:
//
//     <Record type=".." day=".." count="n">
//       <list camaraID=".."/> ... one per camera, in list order
//     </Record>
//
// A days answer M has the member _days (char[N]); a status plus request M
// has the members _type (int32), _date (char[N]),
// _camaraIDList (a list of std::string), _encodebuf and _encodelen.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_FUN_RECORDSTATUSDOC_H
#define CFL_FUN_RECORDSTATUSDOC_H

#include <string>

#include "../../codec/CFL_CtcCodec.h"
#include "../../codec/CFL_FrameCodec.h"
#include "../../codec/CFL_TinyXmlCodec.h"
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
