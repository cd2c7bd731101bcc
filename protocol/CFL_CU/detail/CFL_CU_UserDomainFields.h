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
    static void each(M& m, F&& f) {
        f("_flag", m._flag);
        f("_userId", m._userId);
        f("_domainId", m._domainId);
    }
};

}  // namespace cfl

#endif
