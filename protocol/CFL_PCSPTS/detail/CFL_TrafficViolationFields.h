// The fields of a traffic-violation record that the write request and the
// query answer share, with their keys, in wire order: first the texts, then
// the numbers. The device id (key "id" in the request, "DeviceID" in the
// answer) and "dataType" (the last field) are not in the lists, since the two
// messages place them differently.
//
// Internal to the two message sources.
#ifndef CFL_TRAFFICVIOLATIONFIELDS_H
#define CFL_TRAFFICVIOLATIONFIELDS_H

#include <string.h>

namespace cfl {

// Zero-fills one field (for the constructors).
struct ZeroField {
    template <class T>
    void operator()(const char*, T& field) const {
        memset(&field, 0, sizeof field);
    }
};

// Calls text(key, member) for each text field, then num(key, member) for
// each integer field, of a message holding the record's members.
template <class Msg, class Text, class Num>
void eachViolationField(Msg& m, Text text, Num num) {
    static const char* const kPicName[6] = {"picName1", "picName2", "picName3",
                                            "picName4", "picName5", "picName6"};
    static const char* const kPlate[4] = {"url", "url2", "url3", "url4"};
    text("channelid", m._channelId);
    text("devName", m._deviceName);
    text("chnlname", m._deviceChnName);
    text("carNum", m._carNum);
    text("captureDate", m._capturedate);
    text("optNote", m._optNote);
    for (int i = 0; i < 6; ++i) text(kPicName[i], m._picName[i]);
    num("channelno", m._channel);
    num("type", m._type);
    num("carNumType", m._carNumType);
    num("carNumColor", m._carNumColor);
    num("carColor", m._carColor);
    num("carType", m._carType);
    num("logo", m._nCarLogo);
    num("wayNo", m._nWay);
    num("carSpeed", m._carSpeed);
    num("carLen", m._carLen);
    num("carDirect", m._cardirect);
    num("maxSpeed", m._maxSpeed);
    num("minSpeed", m._minSpeed);
    num("serianum", m._picNum);
    for (int i = 0; i < 4; ++i) num(kPlate[i], m._rtPlate[i]);
}

}  // namespace cfl

#endif
