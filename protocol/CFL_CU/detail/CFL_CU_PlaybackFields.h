// The stream fields that every playback start answer carries (record file,
// time range, iSCSI time range): the URL, the session number, the protocol
// code and the token. They are written session, prot, url, token and read
// back token, url, prot, session, all four required.
//
// Internal to the playback message sources.
#ifndef CFL_CU_PLAYBACKFIELDS_H
#define CFL_CU_PLAYBACKFIELDS_H

namespace cfl {

struct PlaybackStreamWritten {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        f("prot", &M::_prot);
        f("url", &M::_url);
        f("token", &M::_token);
    }
};

struct PlaybackStreamRead {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("token", &M::_token);
        f("url", &M::_url);
        f("prot", &M::_prot);
        f("session", &M::_sessionId);
    }
};

}  // namespace cfl

#endif
