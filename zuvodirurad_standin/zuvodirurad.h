// Everything the stand-in for the platform's closed base library offers.
#ifndef ZUVODIRURAD_H
#define ZUVODIRURAD_H

#include "CTCXml.h"
#include "DAtomic.h"
#include "DBase64.h"
#include "DBaseLib.h"
#include "DMutex.h"
#include "DPrintLog.h"
#include "DStr.h"
#include "DTime.h"
#include "QB_stringstream.h"
#include "TPTransport.h"
#include "qrn_libs.h"

#endif
