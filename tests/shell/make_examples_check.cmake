# The example database is what tools/make_examples makes of examples/sources: run the tool on a copy
# of the sources and compare the size of its database with the committed one (the fitted models'
# last bits may differ between builds; the records and their counts may not).
# -DTOOL=<make_examples> -DROOT=<source folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${ROOT}/examples/sources" DESTINATION "${WORK}")
execute_process(COMMAND "${TOOL}" "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_examples failed (${result}): ${output}${errors}")
endif()
file(SIZE "${WORK}/EXAMPLES.OVP" made)
file(SIZE "${ROOT}/examples/EXAMPLES.OVP" committed)
if(NOT made EQUAL committed)
  message(FATAL_ERROR "make_examples made ${made} bytes, examples/EXAMPLES.OVP has ${committed}: run it again and commit")
endif()
