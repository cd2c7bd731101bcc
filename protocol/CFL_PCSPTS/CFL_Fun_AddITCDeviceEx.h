// "funAddItcDeviceEx": the extended registration of an ITC device: the
// record of "funAddItcDevice" plus a height per channel, the serial number,
// the bound ITC device and a subscription flag, in a body of its own size.
#ifndef CFL_FUN_ADDITCDEVICEEX_H
#define CFL_FUN_ADDITCDEVICEEX_H

#include "../../zuvodirurad_standin/DStr.h"
#include "../CFL_Message.h"

// The request. serialize() writes the head only; encode() builds the
// UrlHelper body that travels as the large body. Per-channel keys carry the
// channel index ("chnlname_0", "chnlname_1", ...) and only the first
// min(m_chnlNum, 64) channels are written and read; "channelnum" carries the
// full count. The body keeps the "&" behind its last pair. Used by one thread
// at a time; the encoded body is owned.
class FERRIN_API CFLAddITCDeviceExRequset : public CFLMessageRequest {
public:
    CFLAddITCDeviceExRequset();
    ~CFLAddITCDeviceExRequset() override;

    // The head: URL, content type 5, no inline body.
    int serialize() override;
    // Parses the head alone; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body). Fills no field.
    int deserialize(char* data, int len) override;

    // Builds the body text into the encode buffer, replacing it. Returns 0.
    int encode();
    // Fills the fields from a body text (a missing key gives 0 or ""):
    // 0, or -1 for a null or empty text (nothing changed). The first form
    // reads up to the terminator, the second at most len bytes.
    int decode(const char* text);
    int decode(const char* text, int len);
    const char* getEncodeBuf() { return m_encodeBuf.c_str(); }
    int getEncodeLen() { return m_encodeBuf.length(); }

    char m_devId[64];              // "id"
    char m_devname[256];           // "name"
    char m_user[64];               // "username"
    char m_password[64];           // "userpsw"
    char m_devIp[64];              // "ip"
    char m_chnName[64][256];       // "chnlname_<i>"
    char m_chnID[64][64];          // "channelno_<i>"
    int m_iStop[64];               // "bPause_<i>"
    char m_direct[64][32];         // "direct_<i>"
    char m_laneno[64][32];         // "laneNo_<i>"
    char m_bigmaxspeed[64][64];    // "bigmax_<i>"
    char m_bigminspeed[64][64];    // "bigmin_<i>"
    char m_smallmaxspeed[64][64];  // "smallmax_<i>"
    char m_smallminspeed[64][64];  // "smallmin_<i>"
    float m_chnHeight[64];         // "chnHeight_<i>"
    int m_port;                    // "port"
    int m_provider;                // "provider"
    int m_model;                   // "model"
    int m_devType;                 // "devtype"
    int m_chnlNum;                 // "channelnum"
    int m_maxSpeed;                // "maxSpeed"
    int m_minSpeed;                // "minSpeed"
    int m_bigmaxSpeed;             // "bigmaxSpeed"
    int m_bigminSpeed;             // "bigminSpeed"
    char m_flag1[64][32];          // "flag1_<i>"
    char m_flag2[64][32];          // "flag2_<i>"
    char m_deviceSN[64];           // "sn"
    char m_binddevId[64];          // "binditcId"
    int m_needSubScribe;           // "needSubScribe"

private:
    qrn::DStr m_encodeBuf;
};

// The answer: the session id given to the registration, TinyXML element
// "session" (required on reading; without text it keeps the field).
class FERRIN_API CFLAddITCDeviceExResponse : public CFLMessageResponse {
public:
    CFLAddITCDeviceExResponse();
    ~CFLAddITCDeviceExResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 m_sessionId;  // "session"
};

#endif
