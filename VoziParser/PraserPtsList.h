// The PTS-list document: an XML text with root "PTSLIST" and one element per
// PTS server, whose data are the element's attributes:
//
//     <?xml version="1.0" encoding="UTF-8" ?>
//     <PTSLIST>
//       <pts id="3" name="east" ip="10.0.0.3" serverId="30" port="9000" />
//     </PTSLIST>
//
// CPraserPtsList reads such a document into Pts_Info records and writes one
// from records. It has no state; create it on the stack for one call. Its
// readers print their two error lines to standard output.
#ifndef PRASERPTSLIST_H
#define PRASERPTSLIST_H

#include <map>

#include "../QB_API/platform.h"

class TiXmlElement;

// One PTS entry of a list. Fields without an attribute are not read or
// written by the document.
struct Pts_Info {
    uint32 _id;         // "id"
    char _name[256];    // "name"
    char _ip[64];       // "ip"
    int _serverId;      // "serverId"
    int _type;          // "type"
    int _bandWidth;     // "bandWidth"
    char _ipy[64];      // "ipy"
    int _port;          // "port"
    char _coding[256];  // "coding"
    int _connId;        // -1 in a read entry
    int _status;
    int _devnum;
    uint64 _heartbeat;
    int _surComplete;
    int picPort;   // "picPort"
    int picPorty;  // "picPorty"
};

// Entries by their _id, in ascending order. The map's owner deletes the
// records.
typedef std::map<uint32, Pts_Info*> PtsMap;

class CPraserPtsList {
public:
    virtual ~CPraserPtsList();

    // Reads the document in the first len bytes of data (it ends earlier at
    // a NUL) and adds one new Pts_Info per entry to mapPts, under its id:
    // the entries are the first "pts" child of the root and every element
    // after it; absent attributes keep their defaults (0, empty, _connId -1)
    // and texts are cut to their fields. An entry whose id is in the map
    // already replaces the record there, which is deleted. Returns 0 when a
    // PTSLIST root was found (whatever the number of entries), -1 for null
    // data, len < 1, a parse error ("Error in :<reason>" on standard output)
    // or a missing root ("the body is null!"); the map is then unchanged.
    int fromStream(const char* data, int len, PtsMap& mapPts);

    // Writes the document of every entry of mapPts, in id order, into buf,
    // which must hold 8192 bytes, terminated; len receives its length.
    // 0, or -1 for an empty map, a null buf or a document of 8192 bytes or
    // more (nothing written then).
    int toStream(PtsMap& mapPts, char* buf, int& len);

    // Appends one "pts" element for the entry as the last child of
    // nodeParent, with an attribute for each field that carries a value.
    // 0, or -1 when either argument is null.
    int PacketXmlPtsList(TiXmlElement* nodeParent, Pts_Info* pPtsInfo);
};

#endif
