// The pairs of the requests that name users of a domain ("CU_NotifyRelation"
// and "CU_GetUserCameraId"), in wire order: a signed flag, the users as one
// text and the domain. Both messages write and read them through UrlHelper.
//
// Internal to the message sources.
#ifndef CFL_CU_USERDOMAINFIELDS_H
#define CFL_CU_USERDOMAINFIELDS_H

namespace cfl {

struct UserDomainPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_flag", &M::_flag);
        f("_userId", &M::_userId);
        f("_domainId", &M::_domainId);
    }
};

}  // namespace cfl

#endif
