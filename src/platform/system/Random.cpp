#include "platform/system/Random.h"

namespace gp {

// One source for the whole process: the automation runner's `seed N` reseeds it.
Random& GameRandom() {
    static Random random;
    return random;
}

}  // namespace gp
