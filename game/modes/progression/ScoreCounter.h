#pragma once
// The survival modes' running score: it grows with game time from the first frame until the game is
// over, and with every kill, also after the game is over. Lives with its level; nothing is saved here.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ScoreCounter : public engine::Behaviour {
    ENGINE_CLASS(ScoreCounter, engine::Behaviour)

  public:
    // The latest counter created.
    static engine::Ref<ScoreCounter> Instance;

    // Content.
    float _scoreGainPerSec = 0;
    int _scoreGainPerKill = 0;
    int _scoreGainPerHumanKill = 0;

    float _score = 0;
    bool _isActive = false;

    // The running score rounded up to a whole number.
    int Score() const;

    // Payloads are ignored.
    void HandleGameOverEvent(engine::Object* payload);
    void HandleNextbotKilledEvent(engine::Object* payload);
    void HandleHumanKilledByPlayerEvent();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool _isGameOver = false;
};
