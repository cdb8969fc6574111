/*
 * Copies settings between a Lesson and the state parts through the setting table: each setting
 * whose state member is a pointer reaches its part through Of<Part>() and is assigned, while
 * settings a window keeps are skipped at compile time.
 */
#include "output/lesson_settings.h"

namespace grafyx {

void CopyLessonToState(const Lesson& lesson, const LessonStateParts& state) {
  ForEachLessonSetting([&](const auto& setting) {
    using Described = std::remove_cvref_t<decltype(setting)>;
    if constexpr (Described::kInState) {
      std::invoke(setting.inState, state.template Of<typename Described::Part>()) =
          setting.Of(lesson);
    }
  });
}

void CopyStateToLesson(const LessonStateView& state, Lesson& lesson) {
  ForEachLessonSetting([&](const auto& setting) {
    using Described = std::remove_cvref_t<decltype(setting)>;
    if constexpr (Described::kInState) {
      setting.Of(lesson) =
          std::invoke(setting.inState, state.template Of<typename Described::Part>());
    }
  });
}

}  // namespace grafyx
