// The events game code names without a number, each as the kind and subtype it stands for:
// EVENT(obj_X, Animation_End) is EVENT(obj_X, Other, 7).
#pragma once

#define KIT_EVENT_Create Create, 0
#define KIT_EVENT_Destroy Destroy, 0

#define KIT_EVENT_Step Step, 0
#define KIT_EVENT_Begin_Step Step, 1
#define KIT_EVENT_End_Step Step, 2

#define KIT_EVENT_Draw Draw, 0
#define KIT_EVENT_Draw_GUI Draw, 64
#define KIT_EVENT_Window_Resize Draw, 65
#define KIT_EVENT_Draw_Begin Draw, 72
#define KIT_EVENT_Draw_End Draw, 73
#define KIT_EVENT_Draw_GUI_Begin Draw, 74
#define KIT_EVENT_Draw_GUI_End Draw, 75
#define KIT_EVENT_Pre_Draw Draw, 76
#define KIT_EVENT_Post_Draw Draw, 77

#define KIT_EVENT_Outside_Room Other, 0
#define KIT_EVENT_Intersect_Boundary Other, 1
#define KIT_EVENT_Game_Start Other, 2
#define KIT_EVENT_Game_End Other, 3
#define KIT_EVENT_Room_Start Other, 4
#define KIT_EVENT_Room_End Other, 5
#define KIT_EVENT_No_More_Lives Other, 6
#define KIT_EVENT_Animation_End Other, 7
#define KIT_EVENT_End_Of_Path Other, 8
#define KIT_EVENT_No_More_Health Other, 9
#define KIT_EVENT_Close_Button Other, 30
// The skeleton's animation update, after the skeleton is posed and before it is drawn.
#define KIT_EVENT_Animation_Update Other, 58

#define KIT_EVENT_Async_Image_Loaded Other, 60
#define KIT_EVENT_Async_HTTP Other, 62
#define KIT_EVENT_Async_Dialog Other, 63
#define KIT_EVENT_Async_In_App_Purchase Other, 66
#define KIT_EVENT_Async_Cloud Other, 67
#define KIT_EVENT_Async_Networking Other, 68
#define KIT_EVENT_Async_Steam Other, 69
#define KIT_EVENT_Async_Social Other, 70
#define KIT_EVENT_Async_Push_Notification Other, 71
#define KIT_EVENT_Async_Save_Load Other, 72
#define KIT_EVENT_Async_Audio_Recording Other, 73
#define KIT_EVENT_Async_Audio_Playback Other, 74
#define KIT_EVENT_Async_System Other, 75
