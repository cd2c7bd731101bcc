// Definitions shared by the DAV unit's handlers, work items and readers.
#ifndef FERRINDEFINE_H
#define FERRINDEFINE_H

#include "../QB_API/platform.h"

// The unit's two work chains, by chain id; also the side a work item came
// from (CEasPdu source type).
enum EAS_MODULE_TYPE {
    EAS_PCS_MODULE = 1,
    EAS_PTS_MODULE = 2,
};

// Unit operations: what a work item carries, in the unit's own terms. Each
// handler maps the platform operation codes it knows onto these.
enum EAS_CMD_TYPE {
    EAS_UNKNOW_CMD = 0,
    EAS_PCS_REGISTER = 1,
    EAS_PCS_UNREGISTER = 2,
    EAS_PCS_HEARTBEAT = 3,
    EAS_PCS_NOTIFY_PTSLIST = 4,
    EAS_PCS_PECCANCY_ALARM = 5,
    EAS_PCS_WEBMSG = 6,
    EAS_PTS_HEARTBEAT = 7,
    EAS_PTS_LOGIN = 8,
    EAS_PTS_PICINFO = 9,
};

// What a PTS-list notification does, read from the unit field of its header.
enum EAS_PTS_OPT {
    OPT_DEFAUT = 0,
    OPT_ADD = 1,
    OPT_DEL = 2,
    OPT_MOD = 3,
};

// Login state of a PTS connection.
enum LoginStep {
    Login_Prepare = 0,  // not logged in
    Login_OK = 1,       // logged in
};

// A vehicle record (plain layout).
typedef struct _tag_CAR_INFO {
    char szPlateNum[16];
    int iPlateColor;
    int iCarNumType;
    int iCarColor;
    int iCarType;
    char szTitle[32];
    char szDesc[256];
    int iSpeed;
    uint64 capTime;
    int iPeccancyType;
    int iCarLen;
    int iCarDirect;
    int iWayId;
    char szImg0Path[256];
    char szImg1Path[256];
    char szImg2Path[256];
    char szImg3Path[256];
    char szImg4Path[256];
    char szImg5Path[256];
    char szOptOrg[256];
    char szOptUser[256];
    char szArrestOrg[256];
} CAR_INFO_T;

#endif
