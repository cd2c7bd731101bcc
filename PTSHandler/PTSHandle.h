// CPTSHandle: owns the DAV unit's PTS connections, one CBasePTS per PTS
// server the host added. It gives each a process-unique engine id, replaces
// a PTS when the host adds another with the same server id, deletes PTS
// objects on request, and on every pass of its worker (the PTS worker) lets
// each PTS object run its refresh check. It is work chain 2 ("PTSHandler")
// and the way through which PTS objects reach the host's service and picture
// callbacks.
//
// Lifetime and locks: the PTS-map lock guards the map and the list of
// retired objects and is held only briefly, never while connecting, never
// while deleting and never while a host callback runs. Adding and deleting
// (host threads, also from inside host callbacks) take an object out of the
// map and retire it (no more reports, connection closed); the PTS worker
// deletes retired objects at the start of its next pass, outside the lock.
// So a callback may add and delete PTS servers, its own included, and no
// object is freed while one of its callbacks runs or while the worker uses
// it. The refresh pass works on a snapshot of the map taken under the lock
// and waits for no connect: each PTS object connects on a thread of its own
// (CBasePTS), so one that answers no connect delays no other, and a PTS
// object being deleted gives its connect up.
#ifndef PTSHANDLE_H
#define PTSHANDLE_H

#include <map>
#include <memory>
#include <vector>

#include "../zuvodirurad_standin/DAtomic.h"
#include "../zuvodirurad_standin/DMutex.h"
#include "../Ferrin.h"
#include "../QB_API/platform.h"
#include "../Utils/PlateChain.h"

class CBasePTS;
class CEasPdu;

// PTS objects by engine id; the map owns them.
typedef std::map<uint32, std::unique_ptr<CBasePTS> > PTSCommMap;
// PTS objects taken out of the map, waiting for the PTS worker to delete them.
typedef std::vector<std::unique_ptr<CBasePTS> > PTSRetiredList;

class CPTSHandle : public IPlateChain {
public:
    CPTSHandle();
    // Deletes every PTS object, live or retired (each gives up its connect
    // in progress and deletes its connection first), then the chain leaves
    // the registry. Stop the worker first.
    ~CPTSHandle() override;

    // Nothing is queued on this chain by the unit; an item is ignored. 0.
    int DealPdu(uint64 threadId, IPdu* ipdu) override;
    // PTS worker: deletes the retired objects, then the refresh check of
    // every live object in ascending engine-id order. 1.
    int onHeartbeat(uint64 threadId) override;
    // Queues pdu (the caller's reference) on the normal queue. 0, or -1.
    virtual int PushPdu(CEasPdu* pdu);

    // Host thread: retires the PTS with the same server id, if any, and adds
    // a new one (connected by the worker at its next pass). The new engine
    // id (1 or more), or -1 (nothing changes) when an address is not
    // terminated within its 64 bytes.
    int AddPtsServer(const PtsInfo& ptsInfo);
    // Host thread: retires the first PTS (in engine-id order) with this
    // server id; nothing is sent and no callback is made. 0, also when none
    // matched.
    int DeletPtsServer(int ptsServerId);

    // Receiver thread, from a PTS object: the service callback with
    // (ptsID, MSGTYPE_PTS_STATUS, statu, user) when one is installed. 0.
    int DealServerCallBack(int ptsID, int statu);
    // Receiver thread, from a PTS object: the picture callback (result
    // ignored) when one is installed. 0.
    int DealPicCallBack(int ptsID, ItsPictureInfo* picInfo, int len);

    // PTS objects in the map (not the retired ones). Any thread.
    int GetPtsCount();

    // The process-wide callback pairs, each stored as one unit; outside a
    // host callback the setters return once no report uses the old pair
    // (CEasReportGate). Any thread.
    static void SetServerCallBack(fMsgServiceCallBack cb, void* user);
    static void SetPicCallBack(fPictureCallBack cb, void* user);

    // Seconds between refresh checks of each PTS; set by EAS_Init before
    // the worker runs.
    static int iPtsRefreshTime;

    CPTSHandle(const CPTSHandle&) = delete;
    CPTSHandle& operator=(const CPTSHandle&) = delete;

protected:
    // Takes the first object with this server id out of the map: the
    // object, or null. Under m_mtxMapPts.
    std::unique_ptr<CBasePTS> TakeByServerId(int ptsServerId);
    // Retires pts outside the lock, then hands it to the worker to delete.
    void Bury(std::unique_ptr<CBasePTS> pts);
    void DeleteRetired();

    PTSCommMap m_mapPts;
    qrn::DMutex m_mtxMapPts;      // the PTS-map lock
    qrn::DAtomic m_GenId;         // last engine id given out
    PTSRetiredList m_vecRetired;  // under m_mtxMapPts; deleted by the worker

    static fMsgServiceCallBack mServerCallBack;
    static void* mServerUser;
    static fPictureCallBack mPicCallBack;
    static void* mPicCallBackUser;
};

#endif
