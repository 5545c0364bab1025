// The program that loads the band plan's plugin; it links nothing of SKELDA itself.

#include "band_plan.h"

int main(int argc, char** argv)
{
    return RunBandPlan(argc, argv);
}
