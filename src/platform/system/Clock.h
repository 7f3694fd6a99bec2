#pragma once
// Game time: scaled time follows the time scale, real time does not. The SDL backend advances
// it by each frame's measured duration, the headless backend in fixed steps.
namespace gp {

class Clock {
public:
    void Advance(float realDt) {
        unscaledDeltaTime = realDt;
        deltaTime = realDt * timeScale;
        realTime += realDt;
        time += deltaTime;
        ++frameCount;
    }
    float timeScale = 1.0f;
    double time = 0;          // scaled seconds since start
    double realTime = 0;      // real seconds since start
    float deltaTime = 0;      // scaled seconds of the current frame
    float unscaledDeltaTime = 0;
    long long frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace gp
