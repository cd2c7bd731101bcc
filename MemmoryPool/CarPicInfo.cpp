#include "MemmoryPool/CarPicInfo.h"

#include <string.h>

CCarPicInfo::CCarPicInfo() { Reset(); }

CCarPicInfo::~CCarPicInfo() {}

int CCarPicInfo::addRef() { return QB_IAddRefAble::addRef(); }

int CCarPicInfo::release() { return IPdu::release(); }

void CCarPicInfo::Reset() {
    IPdu::Reset();
    memset(m_szDevId, 0, sizeof m_szDevId);
    memset(m_szChnId, 0, sizeof m_szChnId);
    m_nChnNo = 0;
    memset(m_szDevName, 0, sizeof m_szDevName);
    memset(m_szChnName, 0, sizeof m_szChnName);
    memset(m_szPtsIP, 0, sizeof m_szPtsIP);
    memset(m_szPtsIpy, 0, sizeof m_szPtsIpy);
    m_nPicPort = 0;
    m_nPicPortY = 0;
    memset(&m_carInfo, 0, sizeof m_carInfo);
    m_ulPicGroupStoreID = 0;
    m_bStoraged = false;
    m_bNeedStore = true;
}
