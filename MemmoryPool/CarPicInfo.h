// CCarPicInfo: a pooled vehicle-picture record that a PTS connection attaches
// to each work item it receives.
//
// Objects come from the process-wide pool CObjectPool<CCarPicInfo> (take
// them with CObjectPool<CCarPicInfo>::instance()->CreateObject(); count 0)
// and go back to it on their last release(). The pool owns them. One thread
// uses a record at a time.
#ifndef CARPICINFO_H
#define CARPICINFO_H

#include "../Globle/FerrinDefine.h"
#include "../QB_API/platform.h"
#include "../Utils/PlateChain.h"

class CCarPicInfo : public IPdu {
public:
    // All fields as after Reset().
    CCarPicInfo();
    ~CCarPicInfo() override;

    // Adds one reference; returns the new count.
    int addRef() override;
    // Takes one reference; at 0 the record is Reset and returns to its pool
    // (or deletes itself without one). Returns the new count.
    int release() override;
    // Empties every text, zeroes every number and the vehicle record, clears
    // m_bStoraged and sets m_bNeedStore.
    void Reset() override;

    char m_szDevId[64];
    char m_szChnId[64];
    int m_nChnNo;
    char m_szDevName[128];
    char m_szChnName[128];
    char m_szPtsIP[64];
    char m_szPtsIpy[64];
    int m_nPicPort;
    int m_nPicPortY;
    CAR_INFO_T m_carInfo;
    uint32 m_ulPicGroupStoreID;
    bool m_bStoraged;
    bool m_bNeedStore;
};

#endif
