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
    static void each(M& m, F&& f) {
        static const char* const kPicName[6] = {"picName1", "picName2", "picName3",
                                                "picName4", "picName5", "picName6"};
        static const char* const kPlate[4] = {"url", "url2", "url3", "url4"};
        f("channelid", m._channelId);
        f("devName", m._deviceName);
        f("chnlname", m._deviceChnName);
        f("carNum", m._carNum);
        f("captureDate", m._capturedate);
        f("optNote", m._optNote);
        for (int i = 0; i < 6; ++i) f(kPicName[i], m._picName[i]);
        f("channelno", m._channel);
        f("type", m._type);
        f("carNumType", m._carNumType);
        f("carNumColor", m._carNumColor);
        f("carColor", m._carColor);
        f("carType", m._carType);
        f("logo", m._nCarLogo);
        f("wayNo", m._nWay);
        f("carSpeed", m._carSpeed);
        f("carLen", m._carLen);
        f("carDirect", m._cardirect);
        f("maxSpeed", m._maxSpeed);
        f("minSpeed", m._minSpeed);
        f("serianum", m._picNum);
        for (int i = 0; i < 4; ++i) f(kPlate[i], m._rtPlate[i]);
    }
};

}  // namespace cfl

#endif
