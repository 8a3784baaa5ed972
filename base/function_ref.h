#pragma once
// A routine handed down as an argument (a kernel to a transform, a solver to the inversion):
// a non-owning reference to a function or any other callable. It never allocates and costs one
// indirect call, so it may sit in an inner loop. A callable object must outlive the reference:
// pass a lambda straight into the call that uses it. A plain function is held by its address.

#include <type_traits>
#include <utility>

namespace orva {

template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  using Function = Result (*)(Args...);

  // A plain function (or a pointer to one).
  FunctionRef(Function function)  // NOLINT: implicit by design, like a function pointer
      : function_(function), call_([](const FunctionRef& self, Args... args) -> Result {
          return self.function_(std::forward<Args>(args)...);
        }) {}

  // Any other callable object, referenced, not copied.
  template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             !std::is_function_v<std::remove_pointer_t<std::remove_cvref_t<Callable>>> &&
             std::is_invocable_r_v<Result, Callable&, Args...>)
  FunctionRef(Callable&& callable)  // NOLINT: implicit by design, like a function pointer
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        call_([](const FunctionRef& self, Args... args) -> Result {
          return (*static_cast<std::remove_reference_t<Callable>*>(self.object_))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call_(*this, std::forward<Args>(args)...); }

 private:
  union {
    void* object_;
    Function function_;
  };
  Result (*call_)(const FunctionRef&, Args...);
};

}  // namespace orva
