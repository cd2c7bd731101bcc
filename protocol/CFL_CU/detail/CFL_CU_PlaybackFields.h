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
    static void each(M& m, F&& f) {
        f("session", m._sessionId);
        f("prot", m._prot);
        f("url", m._url);
        f("token", m._token);
    }
};

struct PlaybackStreamRead {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("token", m._token);
        f("url", m._url);
        f("prot", m._prot);
        f("session", m._sessionId);
    }
};

}  // namespace cfl

#endif
