// The fields of one surveillance entry with their keys, in wire order, as the
// add and modify requests share them, and the two walkers that write and
// read them through the body toolkit.
//
// Internal to the two message sources.
#ifndef CFL_FUN_SINGLESURFIELDS_H
#define CFL_FUN_SINGLESURFIELDS_H

#include <stdint.h>
#include <string.h>

#include <type_traits>
#include "../../codec/CFL_UrlFormCodec.h"
namespace cfl {

// Calls f(key, member) for each field of the entry in wire order. The last
// field ("oriUrl", written without "&") is left to the caller.
template <class Msg, class F>
void eachSingleSurField(Msg& m, F f) {
    f("optSurvet", m._SurveyOpt);
    f("surveyId", m._SurveyId);
    f("optOrg", m._surveryOrg);
    f("captureOrg", m._arrestOrg);
    f("opteUser", m._username);
    f("optAlart", m._nalart);
    f("optLevel", m._nsurlevel);
    f("optState", m._nState);
    f("carType", m._nCartype);
    f("carTypeName", m._cartypename);
    f("carNum", m._carnum);
    f("carNumColor", m._nlicentype);
    f("carLicenName", m._carlicenname);
    f("carNumType", m._nCarnotype);
    f("carnoTypeName", m._carnotypename);
    f("carColor", m._carcolor);
    f("carPower", m._carpower);
    f("carLen", m._carlen);
    f("frameNo", m._frameno);
    f("bckColor", m._nbckcolor);
    f("optType", m._nSurType);
    f("beginDate", m._begindate);
    f("endDate", m._enddate);
    f("identify", m._Identify);
    f("ownName", m._ownname);
    f("ownAddr", m._ownaddr);
    f("ownPhone", m._ownphone);
    f("optNote", m._descirbe);
    f("orderlyPhone", m._orderlyphone);
    f("linkMan", m._linkman);
    f("linkmanPhone", m._linkmanphone);
}

// Writes the request body: texts "%s=%s&", 64-bit numbers "%s=%llu&", the
// others "%s=%u&", "oriUrl" last without "&". Pairs are formatted in a
// 4224-byte line; the longest body (3517 bytes) always fits.
template <class Msg>
int writeSingleSur(Msg& m) {
    UrlFormWriter w(m, 4224);
    eachSingleSurField(m, [&w](const char* key, const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_array<std::remove_reference_t<decltype(v)>>::value)
            w.text(key, v);
        else if constexpr (sizeof(T) == 8)
            w.u64(key, (uint64_t)v);
        else
            w.u32(key, (uint32_t)v);
    });
    return w.last().text("oriUrl", m._oriUrl).finish();
}

// Reads the request: texts cut to their fields, numbers by strtoul, the two
// dates as 64-bit numbers; pairs of up to 5127 characters.
template <class Msg>
int readSingleSur(Msg& m, char* data, int len) {
    UrlFormReader r(m, 5128);
    eachSingleSurField(m, [&r](const char* key, auto& v) { r.val(key, v); });
    return r.val("oriUrl", m._oriUrl).read(data, len, Shape::Plain);
}

}  // namespace cfl

#endif
