// The fields of a traffic-violation record that the write request and the
// query answer share, with their keys, in wire order: first the texts, then
// the numbers. The device id (key "id" in the request, "DeviceID" in the
// answer) and "dataType" (the last field) are not in the list, since the two
// messages place them differently: each message's own list puts them round
// this one.
//
// Internal to the two message sources.
#ifndef CFL_TRAFFICVIOLATIONFIELDS_H
#define CFL_TRAFFICVIOLATIONFIELDS_H

namespace cfl {

struct ViolationFields {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        constexpr const char* kPicName[6] = {"picName1", "picName2", "picName3", "picName4", "picName5", "picName6"};
        constexpr const char* kPlate[4] = {"url", "url2", "url3", "url4"};
        f("channelid", &M::_channelId);
        f("devName", &M::_deviceName);
        f("chnlname", &M::_deviceChnName);
        f("carNum", &M::_carNum);
        f("captureDate", &M::_capturedate);
        f("optNote", &M::_optNote);
        for (int i = 0; i < 6; ++i) f(kPicName[i], cfl::element(&M::_picName, i));
        f("channelno", &M::_channel);
        f("type", &M::_type);
        f("carNumType", &M::_carNumType);
        f("carNumColor", &M::_carNumColor);
        f("carColor", &M::_carColor);
        f("carType", &M::_carType);
        f("logo", &M::_nCarLogo);
        f("wayNo", &M::_nWay);
        f("carSpeed", &M::_carSpeed);
        f("carLen", &M::_carLen);
        f("carDirect", &M::_cardirect);
        f("maxSpeed", &M::_maxSpeed);
        f("minSpeed", &M::_minSpeed);
        f("serianum", &M::_picNum);
        for (int i = 0; i < 4; ++i) f(kPlate[i], cfl::element(&M::_rtPlate, i));
    }
};

}  // namespace cfl

#endif
