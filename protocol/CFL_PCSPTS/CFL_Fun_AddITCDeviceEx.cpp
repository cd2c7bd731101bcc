/*
 * Registers a device with a variable number of channels. The head and the body take separate
 * paths: serialize() and deserialize() handle the head, while encode() and decode() turn the
 * record into indexed key and value text and back. Both body methods limit the channel count in
 * the same way and use the same key builder, so what one writes the other finds. The answer is a
 * session id in XML, driven by a field list.
 */
#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDeviceEx.h"

#include <string.h>

#include <string>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/MessageHelper.h"

namespace {

// Has to equal the first dimension of the per-channel arrays in the header; the helpers below also
// check against the real array size.
const int kMaxChannels = 64;

// The key of channel i: "<name>_<i>".
struct ChannelKey {
    // The longest key used here, such as "channelno_63", takes 12 characters and its terminator,
    // well inside the 64 bytes.
    ChannelKey(const char* name, int i) { qrn::DStr::sprintf_x(text, sizeof text, "%s_%d", name, i); }
    char text[64];
};

// The channels written and read: min(count, 64), none below 1.
int channels(int count) { return count < kMaxChannels ? count : kMaxChannels; }

// Appends entries 0 to n - 1 of a per-channel field under their channel keys:
// texts up to their terminator (or width), numbers as UrlHelper formats them.
template <size_t N, size_t W>
void putChannels(UrlHelper& u, const char* name, char (&arr)[N][W], int n) {
    // The temporary key lives until the end of the whole call expression, so its text stays valid
    // while AppendParam runs. strnlen keeps an entry that fills its whole width from being read
    // past its end.
    for (int i = 0; i < n && i < (int)N; ++i)
        u.AppendParam(ChannelKey(name, i).text, std::string(arr[i], strnlen(arr[i], W)));
}
// A two-dimensional char array matches this template too, but the one above is more specialised
// and wins, so this one gets the numeric arrays.
template <class T, size_t N>
void putChannels(UrlHelper& u, const char* name, T (&arr)[N], int n) {
    for (int i = 0; i < n && i < (int)N; ++i) u.AppendParam(ChannelKey(name, i).text, arr[i]);
}

// Reads entries 0 to n - 1 of a per-channel field from their channel keys.
template <size_t N, size_t W>
void getChannels(UrlHelper& u, const char* name, char (&arr)[N][W], int n) {
    // Entries from n upward are left as they were: after decoding 5 channels and then 2 into the
    // same object, entries 2 to 4 still hold the earlier texts. Readers should stop at the channel
    // count.
    for (int i = 0; i < n && i < (int)N; ++i) u.GetParamAsStr(ChannelKey(name, i).text, arr[i], (int)W);
}
template <size_t N>
void getChannels(UrlHelper& u, const char* name, int (&arr)[N], int n) {
    for (int i = 0; i < n && i < (int)N; ++i) arr[i] = u.GetParamAsInt(ChannelKey(name, i).text);
}
template <size_t N>
void getChannels(UrlHelper& u, const char* name, float (&arr)[N], int n) {
    for (int i = 0; i < n && i < (int)N; ++i) arr[i] = u.GetParamAsFloat(ChannelKey(name, i).text);
}

// A text field of the record, bounded by its width.
template <size_t W>
std::string textOf(const char (&field)[W]) {
    return std::string(field, strnlen(field, W));
}

struct SessionAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::m_sessionId);
    }
};

}  // namespace

// The request's body is written and read by hand (encode, decode): its
// channel keys "<name>_<i>" count up to the channel number, which no field
// list carries; the constructor clears its members itself.
CFLAddITCDeviceExRequset::CFLAddITCDeviceExRequset()
    : m_port(0),
      m_provider(0),
      m_model(0),
      m_devType(0),
      m_chnlNum(0),
      m_maxSpeed(0),
      m_minSpeed(0),
      m_bigmaxSpeed(0),
      m_bigminSpeed(0),
      m_needSubScribe(0) {
    // The empty field list gives this call no members of the record to clear, hence the
    // initialisers above and the clearing below. A new member needs its own line in one of the
    // two.
    cfl::initRequest<cfl::NoFields>(*this, CFL_FUN_ADD_ITCDEVICEEX);
    // One zero byte is enough for a single text, since textOf() stops at the first terminator.
    m_devId[0] = m_devname[0] = m_user[0] = m_password[0] = m_devIp[0] = 0;
    m_deviceSN[0] = m_binddevId[0] = 0;
    memset(m_chnName, 0, sizeof m_chnName);
    memset(m_chnID, 0, sizeof m_chnID);
    memset(m_iStop, 0, sizeof m_iStop);
    memset(m_direct, 0, sizeof m_direct);
    memset(m_laneno, 0, sizeof m_laneno);
    memset(m_bigmaxspeed, 0, sizeof m_bigmaxspeed);
    memset(m_bigminspeed, 0, sizeof m_bigminspeed);
    memset(m_smallmaxspeed, 0, sizeof m_smallmaxspeed);
    memset(m_smallminspeed, 0, sizeof m_smallminspeed);
    // All zero bytes are 0.0 for a float in the usual IEEE format.
    memset(m_chnHeight, 0, sizeof m_chnHeight);
    memset(m_flag1, 0, sizeof m_flag1);
    memset(m_flag2, 0, sizeof m_flag2);
}
CFLAddITCDeviceExRequset::~CFLAddITCDeviceExRequset() {}

int CFLAddITCDeviceExRequset::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLAddITCDeviceExRequset::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int CFLAddITCDeviceExRequset::encode() {
    UrlHelper u;
    u.AppendParam("port", m_port);
    u.AppendParam("devtype", m_devType);
    u.AppendParam("id", textOf(m_devId));
    u.AppendParam("name", textOf(m_devname));
    u.AppendParam("username", textOf(m_user));
    u.AppendParam("userpsw", textOf(m_password));
    u.AppendParam("ip", textOf(m_devIp));
    // A count of 70 gives 64 and a count of 3 gives 3; a negative count passes through unchanged
    // and the loops then write nothing.
    int n = channels(m_chnlNum);
    // Keys are grouped by field, not by channel: "chnlname_0", "chnlname_1" and so on, then
    // "channelno_0". The reader looks each one up by name.
    putChannels(u, "chnlname", m_chnName, n);
    putChannels(u, "channelno", m_chnID, n);
    putChannels(u, "bPause", m_iStop, n);
    putChannels(u, "direct", m_direct, n);
    putChannels(u, "laneNo", m_laneno, n);
    putChannels(u, "flag1", m_flag1, n);
    putChannels(u, "flag2", m_flag2, n);
    putChannels(u, "bigmax", m_bigmaxspeed, n);
    putChannels(u, "bigmin", m_bigminspeed, n);
    putChannels(u, "smallmax", m_smallmaxspeed, n);
    putChannels(u, "smallmin", m_smallminspeed, n);
    putChannels(u, "chnHeight", m_chnHeight, n);
    u.AppendParam("model", m_model);
    u.AppendParam("provider", m_provider);
    u.AppendParam("channelnum", m_chnlNum);
    u.AppendParam("minSpeed", m_minSpeed);
    u.AppendParam("maxSpeed", m_maxSpeed);
    u.AppendParam("bigminSpeed", m_bigminSpeed);
    u.AppendParam("bigmaxSpeed", m_bigmaxSpeed);
    u.AppendParam("useless", textOf(_salt));
    u.AppendParam("sn", textOf(m_deviceSN));
    u.AppendParam("binditcId", textOf(m_binddevId));
    u.AppendParam("needSubScribe", m_needSubScribe);
    // Fetch getEncodeBuf() and getEncodeLen() again after this, as the old text has been replaced.
    m_encodeBuf = u.GetURL();
    return 0;
}

// A null text becomes length 0 here, so strlen never sees it and the other form rejects it.
int CFLAddITCDeviceExRequset::decode(const char* text) { return decode(text, text ? (int)strlen(text) : 0); }

int CFLAddITCDeviceExRequset::decode(const char* text, int len) {
    if (text == nullptr || len <= 0 || text[0] == 0) return -1;
    UrlHelper u;
    // Parsing goes into the local helper before the first member is assigned, so a failure leaves
    // the record as it was.
    if (u.FromStream(text, len) < 0) return -1;
    m_port = u.GetParamAsInt("port");
    m_devType = u.GetParamAsInt("devtype");
    m_model = u.GetParamAsInt("model");
    m_provider = u.GetParamAsInt("provider");
    m_chnlNum = u.GetParamAsInt("channelnum");
    m_minSpeed = u.GetParamAsInt("minSpeed");
    m_maxSpeed = u.GetParamAsInt("maxSpeed");
    m_bigminSpeed = u.GetParamAsInt("bigminSpeed");
    m_bigmaxSpeed = u.GetParamAsInt("bigmaxSpeed");
    m_needSubScribe = u.GetParamAsInt("needSubScribe");
    u.GetParamAsStr("id", m_devId, sizeof m_devId);
    u.GetParamAsStr("name", m_devname, sizeof m_devname);
    u.GetParamAsStr("username", m_user, sizeof m_user);
    u.GetParamAsStr("userpsw", m_password, sizeof m_password);
    u.GetParamAsStr("ip", m_devIp, sizeof m_devIp);
    u.GetParamAsStr("sn", m_deviceSN, sizeof m_deviceSN);
    u.GetParamAsStr("binditcId", m_binddevId, sizeof m_binddevId);
    // The temporary string lasts until copySalt() returns, which keeps the c_str() pointer valid.
    cfl::copySalt(_salt, u.GetParamAsString("useless").c_str());
    // Depends on m_chnlNum having been read above. The received count is stored unlimited, but
    // only the limited n steers the loops, so a large number from the peer cannot run past the
    // arrays.
    int n = channels(m_chnlNum);
    getChannels(u, "chnlname", m_chnName, n);
    getChannels(u, "channelno", m_chnID, n);
    getChannels(u, "bPause", m_iStop, n);
    getChannels(u, "direct", m_direct, n);
    getChannels(u, "laneNo", m_laneno, n);
    getChannels(u, "flag1", m_flag1, n);
    getChannels(u, "flag2", m_flag2, n);
    getChannels(u, "bigmax", m_bigmaxspeed, n);
    getChannels(u, "bigmin", m_bigminspeed, n);
    getChannels(u, "smallmax", m_smallmaxspeed, n);
    getChannels(u, "smallmin", m_smallminspeed, n);
    getChannels(u, "chnHeight", m_chnHeight, n);
    return 0;
}

CFLAddITCDeviceExResponse::CFLAddITCDeviceExResponse() {
    cfl::initResponse<SessionAnswer>(*this, CFL_FUN_ADD_ITCDEVICEEX);
}
CFLAddITCDeviceExResponse::~CFLAddITCDeviceExResponse() {}

int CFLAddITCDeviceExResponse::serialize() { return cfl::writeTinyXml<SessionAnswer>(*this); }

int CFLAddITCDeviceExResponse::deserialize(char* data, int len) {
    // Uses the same list as the constructor and serialize(), so the key and the member are named
    // once for all three.
    return cfl::readTinyXml<SessionAnswer>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLAddITCDeviceExRequset)
CFL_RESPONSE_FACTORY(CFLAddITCDeviceExResponse)
