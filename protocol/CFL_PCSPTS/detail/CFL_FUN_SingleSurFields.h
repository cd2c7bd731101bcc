// The pairs of one surveillance entry with their keys, in wire order, as the
// add and modify requests share them (the wanted-vehicle alarm carries the
// surveyed vehicle's part alike): texts "%s=%s&", the two dates as
// 64-bit numbers "%s=%llu&", the others "%s=%u&", "oriUrl" last without "&".
// Pairs are formatted in a 4224-byte line (the longest body, 3517 bytes,
// always fits); the reader takes pairs of up to 5127 characters.
//
// Internal to the message sources.
#ifndef CFL_FUN_SINGLESURFIELDS_H
#define CFL_FUN_SINGLESURFIELDS_H

#include <string.h>

#include "../../codec/CFL_Fields.h"
#include "../../codec/CFL_UrlFormCodec.h"
namespace cfl {

// The surveyed vehicle, its owner and contacts, "optOrg" to "oriUrl": the
// same run in a surveillance entry and in a wanted-vehicle alarm.
struct SurveyedCarPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("optOrg", &M::_surveryOrg);
        f("captureOrg", &M::_arrestOrg);
        f("opteUser", &M::_username);
        f("optAlart", &M::_nalart);
        f("optLevel", &M::_nsurlevel);
        f("optState", &M::_nState);
        f("carType", &M::_nCartype);
        f("carTypeName", &M::_cartypename);
        f("carNum", &M::_carnum);
        f("carNumColor", &M::_nlicentype);
        f("carLicenName", &M::_carlicenname);
        f("carNumType", &M::_nCarnotype);
        f("carnoTypeName", &M::_carnotypename);
        f("carColor", &M::_carcolor);
        f("carPower", &M::_carpower);
        f("carLen", &M::_carlen);
        f("frameNo", &M::_frameno);
        f("bckColor", &M::_nbckcolor);
        f("optType", &M::_nSurType);
        f("beginDate", &M::_begindate);
        f("endDate", &M::_enddate);
        f("identify", &M::_Identify);
        f("ownName", &M::_ownname);
        f("ownAddr", &M::_ownaddr);
        f("ownPhone", &M::_ownphone);
        f("optNote", &M::_descirbe);
        f("orderlyPhone", &M::_orderlyphone);
        f("linkMan", &M::_linkman);
        f("linkmanPhone", &M::_linkmanphone);
        f("oriUrl", &M::_oriUrl);
    }
};

// "oriUrl" is written raw as the last pair: it runs to the end of the body.
struct SingleSurPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(5128).last(LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("optSurvet", &M::_SurveyOpt);
        f("surveyId", &M::_SurveyId);
        SurveyedCarPairs::fields<M>(f);
    }
};

// Calls f(key, member) for each field of the entry in wire order but the
// last ("oriUrl").
template <class Msg, class F>
void eachSingleSurField(Msg& m, F f) {
    eachField<SingleSurPairs>(m, [&f](const char* key, auto& v) {
        if (strcmp(key, "oriUrl") != 0) f(key, v);
    });
}

}  // namespace cfl

#endif
