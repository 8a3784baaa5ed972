# Runs the resource check on a text whose dialog names an unknown control class: the check must
# fail and say where and why. Run as: cmake -DCHECK=<rc_check> -DTEXT=<file.rc> -P <this file>
execute_process(COMMAND "${CHECK}" "${TEXT}" RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the resource check accepted ${TEXT}")
endif()
if(NOT output MATCHES "unknown_control_class.rc:4: control: unknown control class \"FANCYBUTTON\"")
  message(FATAL_ERROR "the resource check did not name the line and the class:\n${output}")
endif()
message(STATUS "refused as expected: ${output}")
