// "cuDeviceModifyMessage": the notice of a change to one device and its
// channels.
//
//   request  the head alone (URL, no content type of its own); encodexml()
//            builds the text the sender attaches as the large body:
//              xml=<device op=".." id=".." ...>
//                    <channel dbid=".." ... />   one per channel, by number
//                  </device>
//            and dencode() reads a received one back
//   answer   TinyXML   "useless" (the salt), optional on reading
//
// The device record's members are the attributes of "device" (enCode as
// "encode"), each channel's those of a "channel"; integers travel as signed
// decimals, "devDBId", "serverId" and "dbid" as unsigned ones, and all read
// back to the same bits. The meaning of the operation numbers is the hosts'.
#ifndef CFL_CU_DEVICEMODIFYMESSAGE_H
#define CFL_CU_DEVICEMODIFYMESSAGE_H

#include <map>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One device; each member is one attribute of the "device" element.
struct DB_DevInfo_Protocol {
    char id[32];
    char name[256];
    char desc[256];
    char manufac[64];
    char username[64];
    char password[64];
    char ip[64];
    int32 port;
    int32 type;
    char model[32];
    int32 channels;
    int32 alarms;
    uint32 devDBId;
    int32 status;
    char orgCoding[64];
    char enCode[32];  // "encode"
    int32 loginType;
    char phyIp[64];
    int32 phyPort;
    char regId[128];
    uint32 serverId;
    int32 assistStream;
};

// One channel; each member is one attribute of a "channel" element.
struct DB_Channel_Info_Protocol {
    uint32 dbid;
    char channelid[32];
    char title[256];
    int32 type;
    int32 channelno;  // also its key in the channel map
    char devId[32];
    int32 domainid;
    char description[256];
    char mcddeviceid[32];
    int32 status;
    char gps[100];
    char attr[200];
    int32 isuse;
    char sonattr[20];
    int32 op;
};

// A device and its channels by number.
struct DEV_FULL_CHANNEL_INFO {
    DB_DevInfo_Protocol* pdevinfo = nullptr;
    std::map<int32, DB_Channel_Info_Protocol> channelmap;
};

class FERRIN_API CFLCUDeviceModifyMessageRequest : public CFLMessageRequest {
public:
    CFLCUDeviceModifyMessageRequest();
    ~CFLCUDeviceModifyMessageRequest() override;
    // The URL and the head with the body as it stands (the encoded text
    // travels as the large body, which Content-Length then announces).
    int serialize() override;
    // Reads the head only; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Builds "xml=" and the device document from _op and info (a null
    // pdevinfo writes a device of zeros and empty texts) into the encode
    // buffer, replacing the one before. When the text cannot be built (it
    // would pass 64 MiB, or memory runs out) the buffer is freed and
    // getEncodeBuf() is null, getEncodeLen() 0.
    void encodexml(DEV_FULL_CHANNEL_INFO& info);
    // Reads a received text of len bytes (it ends earlier at a NUL): the
    // first element behind the first "xml=", whatever its name, is the
    // device (a document that does not parse whole is read as far as it
    // parsed). dfc_info.pdevinfo becomes a new record holding its
    // attributes (absent ones zero), "op" goes into _op when present, and
    // each "channel" child, read into a zeroed record, replaces the map's
    // entry of its "channelno"; entries no channel names stay. 0; -2 without
    // "xml=" (an empty text too) or without an element (nothing changed); -1
    // for a null text, a negative len or one above 64 MiB, or when memory
    // runs out or the channels read would pass 64 MiB (what was read stays).
    int dencode(char* data, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }

    char* _encodeBuf;                // the text built by encodexml(), owned, terminated
    int32 _encodeLen;                // its length
    DEV_FULL_CHANNEL_INFO dfc_info;  // the device read by dencode(); pdevinfo owned
    int32 _op;                       // the change made ("op" of the device)
};

class FERRIN_API CFLCUDeviceModifyMessageResponse : public CFLSaltResponse {
public:
    CFLCUDeviceModifyMessageResponse();
    ~CFLCUDeviceModifyMessageResponse() override;
};

#endif
