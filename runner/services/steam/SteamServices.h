// The start-up, per-step and shut-down steps of the services the client layer starts, in start order.
#pragma once

void Steam_UserStats_Init();
void Steam_UserStats_Step();
void Steam_RemoteStorage_Init();
void Steam_Screenshots_Init();
void Steam_Friends_Init();
void Steam_UGC_Init();
