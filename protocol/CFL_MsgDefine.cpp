#include "protocol/CFL_MsgDefine.h"

// clang-format off
const char CFL_STR_TYPES[UNIT_END][32] = {
    "UnKnown", "SS", "MTS", "BLS", "DMS", "WEB", "VMS", "OP_CLIENT", "ARS", "PCPS", "MCD", "PES",
    "PCS", "PTS", "DAV", "ASC", "ADS", "APP_MAIL", "APP_SMS", "APP_SS", "MMTS", "ADP", "MDS",
    "VQDS", "APP_SNAP", "APP_ALARMOUT", "APP_ALARMPUSH", "APP_BS", "SC", "IVSFPTS", "MCDDOOR",
    "MCDALARM", "MCDGATE", "MCDLED", "MCDPE", "MCDPATROL", "MCDENET", "MCDRFID", "MCDIMDS",
    "MCDPOS", "FQS", "MPS", "APM", "APS", "SC_CC", "SOCKS5", "EPS", "OSS", "TPS", "MCDRADAR", "VCS",
    "PFS", "PAS", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown",
    "HMS", "MCDIMSI", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown",
    "UnKnown", "UpdateServer", "UpdateClient", "UnKnown", "UnKnown", "UnKnown", "UnKnown",
    "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown",
    "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown",
    "UnKnown", "UnKnown", "UnKnown", "UnKnown", "UnKnown", "APP_ROBOT", "APP_PTZ", "APP_PRINTER",
    "APP_MATRIX", "APP_LED", "APP_RD", "MGW", "MCS", "DGW", "PATROL", "APP_KSS", "APP_VOICE",
    "APP_BURN_KOVAR", "UNIT_MATRIXCS", "UNIT_PEDG", "APP_PE", "UNIT_ACDG", "UNIT_APP_DOOR",
    "UNIT_APP_BCAST", "UNIT_APP_BURN", "UAC", "UAS", "IOT_AY", "UNIT_UMS", "UNIT_MCDBROADCAST",
    "UNIT_APP_ALARMHOST", "OSSM", "DGS", "UNIT_VIDG", "UNIT_APP", "APP_DEVOPT", "RLS", "MXS",
    "RFIDS", "UNIT_CPDG", "APP_SLFH", "APP_VTA", "UNIT_APP_SLUICE", "SNVD", "WEBCOMMON", "CMU",
    "UNIT_APP_CU", "UNIT_APP_RECORD", "UNIT_APP_ISMS",
};
// clang-format on
