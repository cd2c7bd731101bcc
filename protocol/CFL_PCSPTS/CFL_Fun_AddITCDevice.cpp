/*
 * Registers a device by writing its record as one flat URL-form body and answers with a session id
 * in XML. Two lists describe the two bodies, and each is shared by the constructor, writer and
 * reader of its message, so a field is added in one place.
 */
#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDevice.h"

#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs in wire order, each per-channel array as a repeated key of all
// 64 entries; the salt is the last pair.
struct ItcPairs {
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(2176)  // the longest value is 255 characters: no pair is cut
                                       .pairBuf(2176);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("port", &M::_port);
        f("devtype", &M::_devType);
        f("id", &M::_devId);
        f("name", &M::_devname);
        f("username", &M::_user);
        f("userpsw", &M::_password);
        f("ip", &M::_devIp);
        // Position is the only link between a value and its channel: the name of channel 2 is the
        // third "chnlname". Empty entries therefore have to be sent as well, or later channels
        // would move down.
        f("chnlname", cfl::repeatedKey(&M::_chnName));
        f("channelno", cfl::repeatedKey(&M::_chnID));
        f("bPause", cfl::repeatedKey(&M::_iStop));
        f("direct", cfl::repeatedKey(&M::_direct));
        f("laneNo", cfl::repeatedKey(&M::_laneno));
        f("flag1", cfl::repeatedKey(&M::_flag1));
        f("flag2", cfl::repeatedKey(&M::_flag2));
        f("bigmax", cfl::repeatedKey(&M::_bigmaxspeed));
        f("bigmin", cfl::repeatedKey(&M::_bigminspeed));
        f("smallmax", cfl::repeatedKey(&M::_smallmaxspeed));
        f("smallmin", cfl::repeatedKey(&M::_smallminspeed));
        f("model", &M::_model);
        f("provider", &M::_provider);
        // Plain data for the receiver; it does not shorten the repeated keys above. With 3 here,
        // each of the 11 arrays still sends 64 pairs, 704 in all.
        f("channelnum", &M::_chnlNum);
        f("minSpeed", &M::_minSpeed);
        f("maxSpeed", &M::_maxSpeed);
        f("bigminSpeed", &M::_bigminSpeed);
        f("bigmaxSpeed", &M::_bigmaxSpeed);
        f("useless", &M::_salt);
    }
};

struct ItcAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The same entry serves writing and reading, so the element name cannot differ between the
        // two sides.
        f("session", &M::_sessionId);
    }
};

}  // namespace

CFLAddITCDeviceRequset::CFLAddITCDeviceRequset() { cfl::initRequest<ItcPairs>(*this, CFL_FUN_ADD_ITCDEVICE); }
CFLAddITCDeviceRequset::~CFLAddITCDeviceRequset() {}

int CFLAddITCDeviceRequset::serialize() { return cfl::writeForm<ItcPairs>(*this); }

int CFLAddITCDeviceRequset::deserialize(char* data, int len) { return cfl::readForm<ItcPairs>(*this, data, len); }

CFLAddITCDeviceResponse::CFLAddITCDeviceResponse() { cfl::initResponse<ItcAnswer>(*this, CFL_FUN_ADD_ITCDEVICE); }
CFLAddITCDeviceResponse::~CFLAddITCDeviceResponse() {}

int CFLAddITCDeviceResponse::serialize() { return cfl::writeTinyXml<ItcAnswer>(*this); }

int CFLAddITCDeviceResponse::deserialize(char* data, int len) { return cfl::readTinyXml<ItcAnswer>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLAddITCDeviceRequset)
CFL_RESPONSE_FACTORY(CFLAddITCDeviceResponse)
