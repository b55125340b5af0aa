// Owning pointers of the joint linear program's model and result for the tests.
#pragma once

#include "joint_lp.h"

#include <memory>

struct ModelDeleter {
    void operator()(jointNMV_Model* m) const { jointNMV_Free_Model(m); }
};
struct ResultDeleter {
    void operator()(jointNMV_Result* r) const { jointNMV_Free_Result(r); }
};
using ModelPtr = std::unique_ptr<jointNMV_Model, ModelDeleter>;
using ResultPtr = std::unique_ptr<jointNMV_Result, ResultDeleter>;
