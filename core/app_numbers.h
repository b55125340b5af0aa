// Application numbers of the programs of the family that share this code, as the environment
// reports them for the running program (CurOb_Application_Number). Only the numbers whose program
// the code treats in a way of its own have a name here.
#pragma once

enum {
    APP_CRANE_RUNWAY = 145,         // crane runways: the details record with the crane checks
    APP_FRAME_JOINT = 153,          // frame joints (program kind 2): its files keep sub-kind 0
    APP_FRAME_CORNER = 154,         // frame corners (program kind 2): a vertical corner is calculated turned
    APP_PLATE_BUCKLING = 160,       // plate buckling of a girder: the details record with the buckling checks
    APP_THERMAL_SPLICE = 161,       // beam splice with an end plate on a thermal separation layer
    APP_FATIGUE = 162,              // fatigue of a girder: the details record with the fatigue checks
    APP_LOAD_INTRODUCTION = 163,    // load introduction into a girder: the details record with those checks
    APP_CONNECTION = 165,           // the connection program on its own (program kind 0): a cover-plate splice
    // A connection checked inside another program: its list has no title line of its own, and
    // without the verification switch it ends after the input; its defaults are those of
    // APP_CONNECTION.
    APP_EMBEDDED_CONNECTION = 167,
    APP_BRACKET = 181,              // this bracket program (program kind 1)
};
