#include "MemmoryPool/CarPicInfo.h"

#include <string.h>

#include "Utils/LibMem.h"

CCarPicInfo::CCarPicInfo() { Reset(); }

CCarPicInfo::~CCarPicInfo() {}

int CCarPicInfo::addRef() { return QB_IAddRefAble::addRef(); }

int CCarPicInfo::release() { return IPdu::release(); }

// The fields from m_szDevId to m_bNeedStore lie one after the other in their
// order of declaration: one clear covers them all (a record is reset twice on
// its way through the pool, for every picture), then m_bNeedStore is set.
void CCarPicInfo::Reset() {
    IPdu::Reset();
    char* first = reinterpret_cast<char*>(m_szDevId);
    libmem::clear(first, (size_t)(reinterpret_cast<char*>(&m_bNeedStore) + sizeof m_bNeedStore - first));
    m_bNeedStore = true;
}
